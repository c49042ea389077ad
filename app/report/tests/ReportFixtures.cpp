/*
 * Sets up the QApplication the report tests need and builds an AnalysisState of known shape from
 * m, K and a. The object count is n = m * (K + 1): m in the first table and m in each of K further
 * tables. Every result table is sized from those three numbers and filled with the same r + c /
 * 1000 pattern.
 */
#include "ReportFixtures.h"

#include <QApplication>

namespace reporttest
{

void ensureApplication()
{
    // Returns early once an application exists, so every test's SetUp can call this and still only
    // one is created.
    if (QApplication::instance())
        return;
    // QApplication holds on to argc and argv for its whole life, so they are static rather than
    // locals that would vanish on return.
    static int argc = 1;
    static char name[] = "report_tests";
    static char *argv[] = {name, nullptr};
    // Kept to the end of the process: destroyed among the other statics it would outlive the
    // font caches it needs.
    static QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application);
}

namespace
{

// Cell (r, c) holds r + c / 1000, e.g. (2, 5) gives 2.005, so the whole part is the row and the
// three decimals are the column.
NumberTable results(int rows, int columns)
{
    NumberTable table(rows, columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table.set(r, c, r + c / 1000.0);
    return table;
}

} // namespace

AnalysisState makeState(int m, int K, int a, QStringList objects, QStringList variables)
{
    AnalysisState s;
    // For example m = 4 and K = 2 give 12 objects in three tables of four.
    const int n = m * (K + 1);
    s.ObjectCount = n;
    s.VariableCount = a;
    s.RowsPerTable = m;
    s.OtherTableCount = K;
    for (int i = 0; i < n; ++i)
        s.ObjectNames << (objects.isEmpty() ? QStringLiteral("o%1").arg(i % m + 1)
                                            : objects[(i % m) % objects.size()]);
    for (int j = 0; j < a; ++j)
        s.VariableNames << (j < variables.size() ? variables[j] : QStringLiteral("v%1").arg(j + 1));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < a; ++j)
            s.SheetValues.push_back(i + (j + 1) / 4.0);
    s.Xtz = results(m, a);
    s.KXw = results(n - m, a);
    s.KRR = results(a * K, a);
    s.KwR = results(n - m, a);
    s.KA = results(n - m, a);
    s.Kdsq = results(K, 1);
    s.Kd = results(K, 1);
    s.KCfcombo = results(K * a, 2);
    s.KCicombo = results(K * m, 2);
    s.KSCicombo = results(K * m, 2);
    s.KChcombo = results(K * a, 2);
    s.KSChcombo = results(K * a, 2);
    s.Kmo = results(K + 1, a);
    s.Kvar = results(K + 1, a);
    s.Kstdev = results(K + 1, a);
    s.Kcv = results(K + 1, a);
    const QStringList statistics{QStringLiteral("Mean"), QStringLiteral("Variance"),
                                 QStringLiteral("Std.Dev"), QStringLiteral("CV")};
    // Four statistic rows per table, labelled in the same order: t = 0 gives Χt:Mean first and t =
    // 2 ends with Χ2:CV.
    s.StatTable = results(4 * (K + 1), a);
    for (int t = 0; t <= K; ++t)
        for (const QString &statistic : statistics)
            s.StatRowLabels << (t == 0 ? QStringLiteral("Χt:") : QStringLiteral("Χ%1:").arg(t)) +
                                   statistic;
    return s;
}

} // namespace reporttest
