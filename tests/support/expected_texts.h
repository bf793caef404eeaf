// What the user is shown, as the tests expect it: the error boxes' texts,
// the examples' result files and reports, and the layout of a report.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The error boxes.
inline const QString BadOrderBox = QStringLiteral("Źle podany stopień macierzy !!!");
inline const QString OrderAboveFiftyBox = QStringLiteral("Stopień macierzy nie może być większy niż 50 !!!");
inline const QString BadCharacterBox = QStringLiteral("Źle podane dane w macierzy !!!");
inline const QString BadRowLengthBox = QStringLiteral(
    "Źle podane dane w macierzy, liczba wierszy i kolumn (elementów w wierszu musi być taka sama) !!!");
inline const QString NoPathBox = QStringLiteral("Nie podano ścieżki i nazwy pliku, do którego mam zapisać wynik !!!");
inline const QString BadDirectoryBox = QStringLiteral(
    "Podano błędną lokalizację określającą miejsce zapisania pliku z wynikiem !!!");
inline const QString BadExtensionBox = QStringLiteral("Źle podane rozszerzenie pliku, plik wynikowy jest typu TXT !!!");
inline const QString CannotCreateBox = QStringLiteral("Nie można utworzyć pliku !!!");
// The safety net's text for an error that carries no message.
inline const QString UnknownErrorBox = QStringLiteral("Nieznany błąd");

// The line-count box, which quotes the order field as typed.
inline QString MismatchBox(const QString &orderText)
{
    return QStringLiteral("Źle podane elementy do macierz !!!\rStopień macierzy wynosi '") + orderText
           + QStringLiteral("' więc podaj tyle wierszy i po tyle elemetnów w każdym wierszu !!!");
}

// The line that the editor and the file show for a singular matrix.
inline const QString SingularLine = QStringLiteral("Macierz osobliwa !!!");

// The editor's whole text after a report: the entered rows under their
// heading, three empty lines, the inverse's rows under theirs; every line
// ends in a line break.
inline QString ReportText(const QStringList &entered, const QStringList &inverse)
{
    QStringList lines{QStringLiteral("Macierz wprowadzona:"), QString()};
    lines << entered << QString() << QString() << QString() << QStringLiteral("Macierz odwrotna do niej:") << QString()
          << inverse;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Example 1 (the 3 x 3 matrix of Przykład 1) and Example 2 (the 4 x 4 one of
// Przykład 2): the editor's rows, the result file, and the report's rows
// under a decimal comma.
inline const QString Example1Rows = QStringLiteral("-1,0,3,\n1,-4,2,\n-9,1,5,");
inline const QByteArray Example1File("    0.27    -0.04    -0.14 \r\n"
                                     "    0.28    -0.27    -0.06 \r\n"
                                     "    0.42    -0.01    -0.05 \r\n");
inline const QStringList Example1Entered{
    QStringLiteral("     -1,00      0,00      3,00"),
    QStringLiteral("      1,00     -4,00      2,00"),
    QStringLiteral("     -9,00      1,00      5,00"),
};
inline const QStringList Example1Inverse{
    QStringLiteral("      0,265     -0,036     -0,145"),
    QStringLiteral("      0,277     -0,265     -0,060"),
    QStringLiteral("      0,422     -0,012     -0,048"),
};

inline const QString Example2Rows = QStringLiteral(",,-3,-2,\n1,-4,2,1,\n-9,1,,,\n5,6,-8,7,");
// A negative value keeps its sign in the file even when it rounds to zero.
inline const QByteArray Example2File("   -0.02    -0.03    -0.11    -0.00 \r\n"
                                     "   -0.16    -0.27    -0.03    -0.01 \r\n"
                                     "   -0.25    -0.10    -0.04    -0.06 \r\n"
                                     "   -0.13     0.14     0.06     0.08 \r\n");
inline const QStringList Example2Entered{
    QStringLiteral("      0,00      0,00     -3,00     -2,00"),
    QStringLiteral("      1,00     -4,00      2,00      1,00"),
    QStringLiteral("     -9,00      1,00      0,00      0,00"),
    QStringLiteral("      5,00      6,00     -8,00      7,00"),
};
inline const QStringList Example2Inverse{
    QStringLiteral("     -0,018     -0,030     -0,115     -0,001"),
    QStringLiteral("     -0,160     -0,269     -0,034     -0,007"),
    QStringLiteral("     -0,246     -0,095     -0,042     -0,057"),
    QStringLiteral("     -0,131      0,143      0,063      0,085"),
};

// The exact view of Example 1: its matrices, then the whole text with the
// verdict after a report that showed its inverse.
inline const QString Example1ExactMatrices = QStringLiteral("Macierz stopnia 3:\n"
                                                            "-1, 0, 3\n"
                                                            "1, -4, 2\n"
                                                            "-9, 1, 5\n"
                                                            "\n"
                                                            "Wyznacznik: -83\n"
                                                            "\n"
                                                            "Macierz odwrotna:\n"
                                                            "22/83, -3/83, -12/83\n"
                                                            "23/83, -22/83, -5/83\n"
                                                            "35/83, -1/83, -4/83\n"
                                                            "\n"
                                                            "Macierz odwrotna = 1/(-83) · macierz dołączona:\n"
                                                            "-22, 3, 12\n"
                                                            "-23, 22, 5\n"
                                                            "-35, 1, 4\n");
// The same matrices as the view shows them, aligned in columns.
inline const QString Example1ExactShown = QStringLiteral("Macierz stopnia 3:\n"
                                                         "-1,  0, 3\n"
                                                         " 1, -4, 2\n"
                                                         "-9,  1, 5\n"
                                                         "\n"
                                                         "Wyznacznik: -83\n"
                                                         "\n"
                                                         "Macierz odwrotna:\n"
                                                         "22/83,  -3/83, -12/83\n"
                                                         "23/83, -22/83,  -5/83\n"
                                                         "35/83,  -1/83,  -4/83\n"
                                                         "\n"
                                                         "Macierz odwrotna = 1/(-83) · macierz dołączona:\n"
                                                         "-22,  3, 12\n"
                                                         "-23, 22,  5\n"
                                                         "-35,  1,  4\n");
inline const QString Example1ExactText = Example1ExactMatrices
                                         + QStringLiteral("\nElementy macierzy odwrotnej w raporcie różne od "
                                                          "dokładnych wartości zaokrąglonych do 3 miejsc po "
                                                          "przecinku: 0 z 9.\n");
