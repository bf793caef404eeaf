// The window's commands, which no fuzz target runs: they stand in for
// app/compute_command.cpp and app/window_commands.cpp so that the inversion,
// the result file and the report stay out of the target. A target that
// reached one by accident would be fuzzing something else; stop it loudly.
#include <cstdio>
#include <cstdlib>

#include "app/form2.h"

namespace {

[[noreturn]] void NotInThisBuild(const char *command)
{
    std::fprintf(stderr, "TForm2::%s ran, but the fuzz build has no window commands\n", command);
    std::abort();
}

} // namespace

void TForm2::Button1Click(QObject *)
{
    NotInThisBuild("Button1Click");
}

void TForm2::FormShow()
{
    NotInThisBuild("FormShow");
}

void TForm2::BitBtn2Click(QObject *)
{
    NotInThisBuild("BitBtn2Click");
}

void TForm2::BitBtn3Click(QObject *)
{
    NotInThisBuild("BitBtn3Click");
}

void TForm2::BitBtn4Click(QObject *)
{
    NotInThisBuild("BitBtn4Click");
}
