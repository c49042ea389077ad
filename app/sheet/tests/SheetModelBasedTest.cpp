// Thousands of seeded random edits, undos and redos, applied both to the real sheet with its
// history and to a small reference written here from the rules of the data sheet; after every
// step the cells, names, counts, modified flag and what can be undone must agree, and the model's
// signals must describe its changes correctly to any view.
#include "QtPrinters.h"
#include "SheetModel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace
{

// The sheet as rows of texts, headers included, with the rules as the user reads them.
struct Grid {
    std::vector<QStringList> rows{{"Γ / Σ", "1", "C"}, {"1", "", ""}};

    int objects() const { return static_cast<int>(rows.size()) - 1; }
    int columns() const { return static_cast<int>(rows[0].size()) - 1; }
    friend bool operator==(const Grid &, const Grid &) = default;

    void insertObject(int row)
    {
        rows.insert(rows.begin() + row, QStringList(columns() + 1));
        rows[row][0] = "ΝέαΓ";
    }
    void insertColumn(int column)
    {
        for (QStringList &cells : rows)
            cells.insert(column, QString());
        rows[0][column] = "ΝέαΣ";
    }
    void appendObject()
    {
        rows.push_back(QStringList(columns() + 1));
        rows.back()[0] = QString::number(objects());
    }
    void appendColumn()
    {
        for (QStringList &cells : rows)
            cells.append(QString());
        rows[0].back() = QString::number(columns());
    }
    // The only object or column gone, the sheet is the default one.
    void deleteObject(int row)
    {
        if (objects() == 1)
            *this = Grid{};
        else
            rows.erase(rows.begin() + row);
    }
    void deleteColumn(int column)
    {
        if (columns() == 1) {
            *this = Grid{};
            return;
        }
        for (QStringList &cells : rows)
            cells.removeAt(column);
    }
    // The block grows the sheet to fit: variables before the table-number column, objects last.
    void paste(int column, int row, const QString &text)
    {
        QStringList lines = text.split(QRegularExpression("\r\n|\n|\r"));
        if (lines.last().isEmpty())
            lines.removeLast();
        qsizetype widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, line.split('\t').size());
        while (column + widest - 1 > columns())
            insertColumn(columns());
        while (row + lines.size() - 1 > objects()) {
            rows.push_back(QStringList(columns() + 1));
            rows.back()[0] = "ΝέαΓ";
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split('\t');
            for (qsizetype k = 0; k < fields.size(); ++k)
                rows[row + i][column + k] = fields[k];
        }
    }
    QString copy(const CellRange &range) const
    {
        QString text;
        for (int r = range.top; r <= range.bottom; ++r) {
            QStringList cells;
            for (int c = range.left; c <= range.right; ++c)
                cells << rows[r][c];
            text += cells.join('\t') + "\r\n";
        }
        return text;
    }
    void clear(const CellRange &range)
    {
        for (int r = range.top; r <= range.bottom; ++r)
            for (int c = range.left; c <= range.right; ++c)
                rows[r][c].clear();
    }
    // A blank answer names the row or column by its number.
    void rename(int column, int row, const QString &answer)
    {
        const int number = column == 0 ? row : column;
        rows[row][column] = answer.trimmed().isEmpty() ? QString::number(number) : answer;
    }
};

// The history as whole grids: every change is a new state, undo and redo move between them, and
// the sheet is modified unless it stands at the state last saved.
struct Reference {
    Grid grid;
    std::vector<Grid> states{Grid{}};
    int at = 0;
    int saved = 0; // -1: no state of the history was saved
    bool modified = false;

    template <typename Edit> void edit(Edit &&change)
    {
        Grid next = grid;
        change(next);
        if (next == grid)
            return;
        states.resize(at + 1);
        states.push_back(next);
        ++at;
        if (saved >= at)
            saved = -1;
        grid = next;
        modified = at != saved;
    }
    void moveTo(int state)
    {
        at = state;
        grid = states[at];
        modified = at != saved;
    }
    void undo()
    {
        if (at > 0)
            moveTo(at - 1);
    }
    void redo()
    {
        if (at + 1 < static_cast<int>(states.size()))
            moveTo(at + 1);
    }
    void save()
    {
        saved = at;
        modified = false;
    }
    // A whole new sheet starts a new history; one that comes modified has no saved state.
    void replace(const Grid &sheet, bool isModified)
    {
        grid = sheet;
        states = {sheet};
        at = 0;
        modified = isModified;
        saved = isModified ? -1 : 0;
    }
};

class SheetModelBased : public ::testing::TestWithParam<unsigned>
{
  protected:
    SheetModelBased() : random(GetParam()) {}

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    QString someText()
    {
        static const QString texts[] = {"", "a", "1,5", " x ", "ΝέαΓ", "7", "Ω·m"};
        return texts[pick(0, 6)];
    }
    // Fields, tabs and every kind of line end, with or without a last one.
    QString someBlock()
    {
        static const QString ends[] = {"\r\n", "\n", "\r"};
        QString text;
        const int lines = pick(1, 4);
        for (int line = 0; line < lines; ++line) {
            const int fields = pick(1, 4);
            for (int field = 0; field < fields; ++field)
                text += (field > 0 ? "\t" : "") + someText();
            if (line + 1 < lines || pick(0, 1) == 1)
                text += ends[pick(0, 2)];
        }
        return text;
    }
    CellRange someRange()
    {
        const int left = pick(1, reference.grid.columns()), top = pick(1, reference.grid.objects());
        return {left, top, pick(left, reference.grid.columns()),
                pick(top, reference.grid.objects())};
    }
    Sheet someSheet(Grid &grid)
    {
        const int objects = pick(1, 4), columns = pick(1, 4);
        Sheet sheet(objects, columns);
        grid.rows.assign(objects + 1, QStringList(columns + 1));
        for (int r = 0; r <= objects; ++r)
            for (int c = 0; c <= columns; ++c) {
                grid.rows[r][c] = someText();
                sheet.setCell(c, r, grid.rows[r][c]);
            }
        sheet.setModified(pick(0, 1) == 1);
        return sheet;
    }

    // One random step on both; returns what it was, for the failure message.
    std::string step()
    {
        Grid &grid = reference.grid;
        const int row = pick(1, grid.objects()), column = pick(1, grid.columns());
        // Large sheets shrink more often than they grow, so the walk stays small.
        const bool large = grid.objects() > 8 || grid.columns() > 8;
        switch (pick(0, large ? 14 : 18)) {
        case 0:
            model.deleteObject(row);
            reference.edit([&](Grid &g) { g.deleteObject(row); });
            return "delete object " + std::to_string(row);
        case 1:
            model.deleteColumn(column);
            reference.edit([&](Grid &g) { g.deleteColumn(column); });
            return "delete column " + std::to_string(column);
        case 2:
        case 3: {
            const CellRange range = someRange();
            EXPECT_EQ(model.sheet().copyText(range), grid.copy(range)) << "the copy of a cut";
            model.clear(range);
            reference.edit([&](Grid &g) { g.clear(range); });
            return "cut or clear";
        }
        case 4: {
            const QString answer = someText();
            model.renameObject(row, answer);
            reference.edit([&](Grid &g) { g.rename(0, row, answer); });
            return "rename object " + std::to_string(row);
        }
        case 5: {
            const QString answer = someText();
            model.renameColumn(column, answer);
            reference.edit([&](Grid &g) { g.rename(column, 0, answer); });
            return "rename column " + std::to_string(column);
        }
        case 6: {
            const QString text = someText();
            model.setData(model.indexOf(column, row), text);
            reference.edit([&](Grid &g) { g.rows[row][column] = text; });
            return "type at " + std::to_string(column) + "," + std::to_string(row);
        }
        case 7:
        case 8:
        case 9:
            model.history().undo();
            reference.undo();
            return "undo";
        case 10:
        case 11:
            model.history().redo();
            reference.redo();
            return "redo";
        case 12:
            model.setModified(false);
            reference.save();
            return "save";
        case 13:
            // A double-click marks the sheet modified without an edit to undo.
            model.setModified(true);
            reference.modified = true;
            return "double-click";
        case 14: {
            Grid opened;
            Sheet sheet = someSheet(opened);
            const bool modified = sheet.isModified();
            model.replaceSheet(std::move(sheet));
            reference.replace(opened, modified);
            return "open or import";
        }
        case 15: {
            const QString text = someBlock();
            EXPECT_TRUE(model.paste(column, row, text));
            reference.edit([&](Grid &g) { g.paste(column, row, text); });
            return "paste at " + std::to_string(column) + "," + std::to_string(row);
        }
        case 16:
            EXPECT_TRUE(model.insertObject(row));
            reference.edit([&](Grid &g) { g.insertObject(row); });
            return "insert object " + std::to_string(row);
        case 17:
            EXPECT_TRUE(model.insertColumn(column));
            reference.edit([&](Grid &g) { g.insertColumn(column); });
            return "insert column " + std::to_string(column);
        default:
            if (pick(0, 1) == 0) {
                EXPECT_TRUE(model.appendObject());
                reference.edit([](Grid &g) { g.appendObject(); });
                return "append object";
            }
            EXPECT_TRUE(model.appendColumn());
            reference.edit([](Grid &g) { g.appendColumn(); });
            return "append column";
        }
    }

    void expectAgree()
    {
        const Sheet &sheet = model.sheet();
        const Grid &grid = reference.grid;
        ASSERT_EQ(sheet.objectCount(), grid.objects());
        ASSERT_EQ(sheet.columnCount(), grid.columns());
        EXPECT_EQ(model.rowCount(), grid.objects());
        EXPECT_EQ(model.columnCount(), grid.columns());
        for (int r = 0; r <= grid.objects(); ++r)
            for (int c = 0; c <= grid.columns(); ++c)
                ASSERT_EQ(sheet.cell(c, r), grid.rows[r][c]) << "cell " << c << "," << r;
        EXPECT_EQ(sheet.isModified(), reference.modified);
        EXPECT_EQ(model.history().canUndo(), reference.at > 0);
        EXPECT_EQ(model.history().canRedo(),
                  reference.at + 1 < static_cast<int>(reference.states.size()));
    }

    std::mt19937 random;
    SheetModel model;
    Reference reference;
};

// The model tester reports a wrong signal as a warning; here a warning fails the test.
QStringList warnings;
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

TEST_P(SheetModelBased, RandomEditsUndosAndRedosAgreeWithTheRules)
{
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    for (int n = 0; n < 2500; ++n) {
        const std::string done = step();
        SCOPED_TRACE("step " + std::to_string(n) + ": " + done);
        expectAgree();
        ASSERT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        if (HasFatalFailure() || HasNonfatalFailure())
            break;
    }
    qInstallMessageHandler(previous);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SheetModelBased, ::testing::Values(1u, 2u, 3u));

} // namespace
