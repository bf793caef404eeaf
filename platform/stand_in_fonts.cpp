#include "platform/stand_in_fonts.h"

#include <QFontDatabase>

namespace {

// Families come as "Name", or as "Name [Foundry]" where several foundries
// make one; the database matches names regardless of case.
bool IsInstalled(const QStringList &families, const QString &name)
{
    const QString withFoundry = name + QStringLiteral(" [");
    for (const QString &family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0 || family.startsWith(withFoundry, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QFont StandInFont(const QString &family, const QStringList &standIns, int pointSize)
{
    const QStringList installed = QFontDatabase::families();
    QString chosen = family;
    for (const QString &candidate : QStringList{family} + standIns) {
        if (IsInstalled(installed, candidate)) {
            chosen = candidate;
            break;
        }
    }
    QFont font;
    font.setFamilies({chosen});
    font.setPointSize(pointSize);
    return font;
}

QFont EditorFont()
{
    QFont font = StandInFont(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}, 8);
    // A monospace font without kerning or ligatures draws the same without
    // shaping, and the report's long lines lay out in half the time.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
