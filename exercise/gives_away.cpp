#include "exercise/gives_away.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// Row `i` of `matrix`, or with `column` its column `i`.
std::vector<int> Line(const ExerciseMatrix &matrix, bool column, int i)
{
    std::vector<int> line(static_cast<std::size_t>(matrix.order));
    for (int k = 0; k < matrix.order; ++k)
        line[static_cast<std::size_t>(k)] = column ? matrix.at(k, i) : matrix.at(i, k);
    return line;
}

// Whether the rows, or with `columns` the columns, give something away: a
// line of 0s; with `divisorTells`, a line whose elements share a divisor
// greater than 1; or two proportional lines, which become equal once each
// is divided by that divisor and signed so that its first element that is
// not 0 is positive.
bool LinesGiveAway(const ExerciseMatrix &matrix, bool columns, bool divisorTells)
{
    std::vector<std::vector<int>> reduced;
    for (int i = 0; i < matrix.order; ++i) {
        std::vector<int> line = Line(matrix, columns, i);
        int divisor = 0;
        for (const int element : line)
            divisor = std::gcd(divisor, std::abs(element));
        if (divisor == 0 || (divisorTells && divisor > 1))
            return true;
        const int sign = *std::find_if(line.begin(), line.end(), [](int element) { return element != 0; }) < 0 ? -1 : 1;
        for (int &element : line)
            element = sign * element / divisor;
        reduced.push_back(std::move(line));
    }
    std::sort(reduced.begin(), reduced.end());
    return std::adjacent_find(reduced.begin(), reduced.end()) != reduced.end();
}

} // namespace

bool MatrixGivesAway(const ExerciseMatrix &matrix, int determinant)
{
    const bool divisorTells = std::abs(determinant) > 1;
    return LinesGiveAway(matrix, false, divisorTells) || LinesGiveAway(matrix, true, divisorTells);
}
