#include "ReportContentBuilder.h"

#include "ReportTexts.h"
#include "analysis/AnalysisState.h"
#include "common/NumberText.h"

#include <QSet>

#include <optional>

namespace
{

using Form = CrossTable::NumberForm;

const QString significance = QStringLiteral("Sig. (2-tailed)");
// The trailing blank keeps the second significance column apart from the first.
const QString secondSignificance = QStringLiteral("Sig. (2-tailed) ");

// A cell of a result table; none where the table is smaller than the counts promise.
std::optional<double> valueAt(const NumberTable &table, int row, int column)
{
    if (row < 0 || column < 0 || row >= table.rows() || column >= table.columns())
        return std::nullopt;
    return table.at(row, column);
}

// How a section's row labels are known to be: distinct by how they are made, or possibly repeated.
enum class RowLabels { Distinct, MayRepeat };

// A section's table, in which every row label meets every column label: the labels go in first,
// then the cells by position in those lists. A label repeated in a list (two objects of one name)
// shares the row or column it named first, whose cells then join.
class SectionTable
{
  public:
    SectionTable(QChar decimal, const QStringList &rowLabels, RowLabels kind,
                 const QStringList &columnLabels)
        : table_(decimal)
    {
        if (rowLabels.isEmpty() || columnLabels.isEmpty())
            return; // no cell, so no label either
        columns_.reserve(static_cast<std::size_t>(columnLabels.size()));
        for (const QString &label : columnLabels)
            columns_.push_back(table_.addColumn(label));
        if (kind == RowLabels::Distinct) {
            table_.appendDistinctRows(rowLabels);
            return;
        }
        rows_.reserve(static_cast<std::size_t>(rowLabels.size()));
        for (const QString &label : rowLabels)
            rows_.push_back(table_.addRow(label));
    }

    void put(int row, int column, std::optional<double> value, Form form = Form::Fixed3)
    {
        if (!value)
            return;
        const int tableRow = rows_.empty() ? row : rows_[static_cast<std::size_t>(row)];
        table_.put(tableRow, columns_[static_cast<std::size_t>(column)], *value, form);
    }

    CrossTable take() { return std::move(table_); }

  private:
    CrossTable table_;
    std::vector<int> rows_; // each label's row where labels may repeat
    std::vector<int> columns_;
};

class SectionFiller
{
  public:
    explicit SectionFiller(const AnalysisState &state)
        : s_(state), n_(state.ObjectCount), a_(state.VariableCount), m_(state.RowsPerTable),
          K_(state.OtherTableCount)
    {
        for (int j = 0; j < a_; ++j)
            variableLabels_.append(variableName(j));
        // "X" k ":" object, shared by the four views of the other tables.
        otherLabels_.reserve(otherRows());
        for (int i = 0; i < otherRows(); ++i)
            otherLabels_.append(u'X' + QString::number(i / m_ + 1) + u':' + objectName(m_ + i));
        objectLabels_ = namesDistinctInEachTable() ? RowLabels::Distinct : RowLabels::MayRepeat;
    }

    // Sections 1 and 2: the target table, from the sheet or from a result table.
    CrossTable targetTable(const NumberTable *results) const
    {
        QStringList labels;
        for (int i = 0; i < m_; ++i)
            labels.append(objectName(i));
        SectionTable view(s_.Decimal, labels, objectLabels_, variableLabels_);
        for (int i = 0; i < m_; ++i)
            for (int j = 0; j < a_; ++j)
                putValue(view, i, j, results, i, i, j);
        return view.take();
    }

    // Sections 3, 4, 7, 8: the other tables stacked, each after a separator row of its own.
    CrossTable otherTables(const NumberTable *results, const QString &separatorPrefix,
                           const QString &separatorSuffix) const
    {
        QStringList labels;
        labels.reserve(otherRows() + K_);
        for (int i = 0; i < otherRows(); ++i) {
            if (i % m_ == 0)
                labels.append(separatorPrefix + QString::number(i / m_ + 1) + separatorSuffix);
            labels.append(otherLabels_[i]);
        }
        // Separators carry no colon, so they never meet an object's "Xk:" label.
        SectionTable view(s_.Decimal, labels, objectLabels_, variableLabels_);
        for (int i = 0; i < otherRows(); ++i) {
            const int row = i + i / m_ + 1; // after its table's separator
            for (int j = 0; j < a_; ++j)
                putValue(view, row, j, results, i, m_ + i, j);
        }
        return view.take();
    }

    CrossTable statistics() const
    {
        SectionTable view(s_.Decimal, s_.StatRowLabels, RowLabels::MayRepeat, variableLabels_);
        for (int i = 0; i < s_.StatRowLabels.size(); ++i)
            for (int j = 0; j < a_; ++j)
                view.put(i, j, valueAt(s_.StatTable, i, j));
        return view.take();
    }

    CrossTable rotations() const
    {
        QStringList labels;
        for (int k = 1; k <= K_; ++k)
            for (int q = 1; q <= a_; ++q)
                labels.append(QStringLiteral("X%1:%2").arg(k).arg(q));
        SectionTable view(s_.Decimal, labels, RowLabels::Distinct, variableLabels_);
        for (int row = 0; row < K_ * a_; ++row)
            for (int j = 0; j < a_; ++j)
                view.put(row, j, valueAt(s_.KRR, row, j));
        return view.take();
    }

    CrossTable distances() const
    {
        QStringList columns;
        for (int k = 1; k <= K_; ++k)
            columns.append(QStringLiteral("X%1-Xt").arg(k));
        SectionTable view(s_.Decimal, {QStringLiteral("d^2"), QStringLiteral("d")},
                          RowLabels::Distinct, columns);
        for (int k = 0; k < K_; ++k) {
            view.put(0, k, valueAt(s_.Kdsq, k, 0));
            view.put(1, k, valueAt(s_.Kd, k, 0));
        }
        return view.take();
    }

    // Section 13: for each table its d^2, the permutations that fit at least as well, and p.
    CrossTable permutationTest() const
    {
        const PermutationResults &test = s_.Permutations;
        const auto decimals = static_cast<int>(QString::number(test.permutations).size());
        CrossTable view;
        for (int k = 1; k <= K_; ++k) {
            const auto at = static_cast<std::size_t>(k - 1);
            if (at >= test.dsq.size() || at >= test.count.size() || at >= test.p.size())
                break;
            const QString column = QStringLiteral("X%1-Xt").arg(k);
            view.add(QStringLiteral("d^2"), column,
                     numbertext::formatFixed3(test.dsq[at], s_.Decimal));
            view.add(QStringLiteral("count"), column,
                     numbertext::formatShortest(test.count[at], s_.Decimal));
            // As many decimals as P has digits: enough to tell the smallest p, 1 / (P + 1),
            // from 0.
            view.add(QStringLiteral("p"), column,
                     numbertext::formatFixed(test.p[at], decimals, s_.Decimal));
        }
        return view;
    }

    CrossTable homologousColumns() const
    {
        QStringList labels;
        for (int k = 1; k <= K_; ++k)
            for (int j = 1; j <= a_; ++j)
                labels.append(QStringLiteral("Xt(%1), X%2R(%1)").arg(j).arg(k));
        SectionTable view(s_.Decimal, labels, RowLabels::Distinct,
                          {QStringLiteral("r"), significance});
        for (int q = 0; q < K_ * a_; ++q)
            for (int c = 0; c < 2; ++c)
                view.put(q, c, valueAt(s_.KCfcombo, q, c));
        return view.take();
    }

    // Sections 11 and 12: Pearson and Spearman coefficients side by side.
    CrossTable pairedCorrelations(int count, const QString &labelPattern,
                                  const NumberTable &pearson, const NumberTable &spearman) const
    {
        QStringList labels;
        for (int k = 1; k <= K_; ++k)
            for (int i = 1; i <= count; ++i)
                labels.append(labelPattern.arg(i).arg(k));
        SectionTable view(
            s_.Decimal, labels, RowLabels::Distinct,
            {QStringLiteral("r"), significance, QStringLiteral("rho"), secondSignificance});
        for (int q = 0; q < K_ * count; ++q)
            for (int c = 0; c < 2; ++c) {
                view.put(q, c, valueAt(pearson, q, c));
                view.put(q, 2 + c, valueAt(spearman, q, c));
            }
        return view.take();
    }

  private:
    int otherRows() const { return m_ > 0 ? std::max(0, n_ - m_) : 0; }

    // Whether no table, the target included, names two of its objects alike: then every row
    // label of the object sections is distinct.
    bool namesDistinctInEachTable() const
    {
        QSet<QString> names;
        for (int i = 0; i < m_ + otherRows(); ++i) {
            if (i % m_ == 0)
                names.clear();
            const QString name = objectName(i);
            if (names.contains(name))
                return false;
            names.insert(name);
        }
        return true;
    }

    QString objectName(int index) const
    {
        return index < s_.ObjectNames.size() ? s_.ObjectNames[index] : QString::number(index + 1);
    }

    QString variableName(int index) const
    {
        return index < s_.VariableNames.size() ? s_.VariableNames[index]
                                               : QString::number(index + 1);
    }

    // A result in three decimals, or without results the sheet's own number in its shortest form.
    void putValue(SectionTable &view, int row, int column, const NumberTable *results,
                  int resultRow, int object, int variable) const
    {
        if (results)
            view.put(row, column, valueAt(*results, resultRow, variable));
        else
            view.put(row, column, sheetValue(object, variable), Form::Shortest);
    }

    std::optional<double> sheetValue(int object, int variable) const
    {
        const auto at = static_cast<std::size_t>(object) * static_cast<std::size_t>(a_) +
                        static_cast<std::size_t>(variable);
        if (at >= s_.SheetValues.size())
            return std::nullopt;
        return s_.SheetValues[at];
    }

    const AnalysisState &s_;
    int n_, a_, m_, K_;
    QStringList variableLabels_;
    QStringList otherLabels_;
    RowLabels objectLabels_;
};

} // namespace

ReportContent buildReportContent(const AnalysisState &state)
{
    ReportContent content;
    fillReportContent(state, content, {});
    return content;
}

void fillReportContent(const AnalysisState &state, ReportContent &content,
                       const std::function<void(const ReportSection &)> &sectionMade)
{
    const SectionFiller fill(state);
    content = ReportContent();
    content.title = reporttexts::title;
    content.decimal = state.Decimal;
    // Room for every section first: a section handed on stays where it is.
    content.sections.reserve(reporttexts::captions.size() + 1);
    const auto add = [&](CrossTable table) {
        const std::size_t s = content.sections.size();
        const QString caption = s < reporttexts::captions.size() ? reporttexts::captions[s]
                                                                 : reporttexts::permutationCaption;
        const bool keepTogether = static_cast<int>(s) != reporttexts::freeFlowingSection;
        content.sections.push_back({caption, std::move(table), keepTogether});
        if (sectionMade)
            sectionMade(content.sections.back());
    };
    add(fill.targetTable(nullptr));
    add(fill.targetTable(&state.Xtz));
    add(fill.otherTables(nullptr, QStringLiteral("X"), QString()));
    add(fill.otherTables(&state.KXw, QStringLiteral("X"), QString()));
    add(fill.statistics());
    add(fill.rotations());
    add(fill.otherTables(&state.KwR, QStringLiteral("X"), QStringLiteral("R")));
    add(fill.otherTables(&state.KA, QStringLiteral("Xt-X"), QStringLiteral("R")));
    add(fill.distances());
    add(fill.homologousColumns());
    add(fill.pairedCorrelations(state.RowsPerTable, QStringLiteral("Xt(%1), X%2R(%1)"),
                                state.KCicombo, state.KSCicombo));
    add(fill.pairedCorrelations(state.VariableCount, QStringLiteral("X%2(%1), X%2R(%1)"),
                                state.KChcombo, state.KSChcombo));
    if (state.Permutations.permutations > 0)
        add(fill.permutationTest());
}
