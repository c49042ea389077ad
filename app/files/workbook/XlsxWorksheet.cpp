/*
 * Parses one worksheet part of an .xlsx archive into WorksheetTexts, turning each cell's value
 * into the text it shows. WorksheetParser walks the XML by nesting: sheetData, then row, then c,
 * then its v or is child, skipping any other element. A row or cell that names no place follows
 * the one before it. Every place, type and value is checked, and PackageXml's fail or the texts'
 * budget ends the read at the first fault. The parser borrows the shared strings and takes the
 * archive's budget, and readXlsxWorksheet builds it and reads it once.
 */
#include "XlsxWorksheet.h"

#include "PackageXml.h"
#include "common/NumberText.h"

#include <optional>

namespace
{

// The largest worksheet the format allows.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

struct CellPosition {
    int row = 0; // from 0
    int column = 0;
};

// "B12" -> row 11, column 1; nothing for a malformed reference or one beyond the format's grid.
std::optional<CellPosition> parseReference(QStringView reference)
{
    // column is a base-26 number with A as 1: "AB" gives 1 * 26 + 2 = 28, column 27 counted from
    // 0.
    qsizetype letters = 0;
    int column = 0;
    for (; letters < reference.size() && reference[letters].isLetter(); ++letters) {
        const char16_t c = reference[letters].toUpper().unicode();
        // isLetter also accepts letters outside A to Z, which are refused here.
        if (c < u'A' || c > u'Z')
            return std::nullopt;
        column = column * 26 + (c - u'A' + 1);
        // Checked at each letter, so a long run of letters cannot overflow: XFD is 24 * 676 + 6 *
        // 26 + 4 = 16384, the last column.
        if (column > MaxColumns)
            return std::nullopt;
    }
    const QStringView digits = reference.mid(letters);
    // Requiring a digit first refuses a sign or anything else before the row, whatever
    // parseInteger would make of it.
    if (letters == 0 || digits.isEmpty() || !digits.front().isDigit())
        return std::nullopt;
    const std::optional<int> row = numbertext::parseInteger(digits);
    if (!row || *row < 1 || *row > MaxRows)
        return std::nullopt;
    return CellPosition{*row - 1, column - 1};
}

class WorksheetParser
{
  public:
    WorksheetParser(ZipArchive &archive, const QString &part,
                    const XlsxSharedStrings &sharedStrings, QChar decimal)
        : part_(archive, part, u"worksheet"), sharedStrings_(sharedStrings), decimal_(decimal),
          texts_(archive.budget())
    {
    }

    WorksheetTexts read()
    {
        // Each sheetData element met is read in turn into the same texts.
        bool sawCells = false;
        while (part_.nextStartElement()) {
            if (part_.name() != u"sheetData")
                continue;
            sawCells = true;
            readRows();
        }
        if (!sawCells)
            part_.fail(QStringLiteral("it holds no cell data"));
        return std::move(texts_);
    }

  private:
    void readRows()
    {
        // Starting at -1 makes a first row without r row 0.
        int row = -1;
        while (part_.nextChild()) {
            if (part_.name() != u"row") {
                part_.skipElement();
                continue;
            }
            // A row without r follows whatever row came before, named or not: r="5" followed by a
            // row with no r gives rows 4 and 5, counted from 0.
            row = rowNumber(row + 1);
            readCells(row);
        }
    }

    // A row names its number, or follows the one before.
    int rowNumber(int following)
    {
        const QStringView number = part_.attribute(u"r");
        if (number.isEmpty())
            return following;
        const std::optional<int> value = numbertext::parseInteger(number);
        if (!value || *value < 1 || *value > MaxRows)
            part_.fail(QStringLiteral("a row number is out of range: %1").arg(number));
        return *value - 1;
    }

    void readCells(int row)
    {
        // Columns start again for each row, so a first cell without r is column 0.
        int column = -1;
        while (part_.nextChild()) {
            if (part_.name() != u"c") {
                part_.skipElement();
                continue;
            }
            column = cellColumn(row, column + 1);
            readCell(row, column);
        }
    }

    // A cell names its place, in its own row, or follows the one before.
    int cellColumn(int row, int following)
    {
        const QStringView reference = part_.attribute(u"r");
        if (reference.isEmpty()) {
            // Only an unnamed cell can pass the last column by following; a named one is bounded
            // by parseReference.
            if (following >= MaxColumns)
                part_.fail(QStringLiteral("a row has more cells than a worksheet has columns"));
            return following;
        }
        const std::optional<CellPosition> position = parseReference(reference);
        if (!position)
            part_.fail(QStringLiteral("a cell reference is not valid: %1").arg(reference));
        // The cell must lie in the row that holds it; its column is not checked against the cell
        // before.
        if (position->row != row)
            part_.fail(QStringLiteral("cell %1 lies outside its row").arg(reference));
        return position->column;
    }

    void readCell(int row, int column)
    {
        const QString type = part_.attribute(u"t").toString();
        std::optional<QString> value;
        while (part_.nextChild()) {
            // A later v or is replaces an earlier value; a cell with neither stores nothing.
            if (part_.name() == u"v")
                value = readValue(&PackageXml::readText);
            else if (part_.name() == u"is")
                value = readValue(&PackageXml::readStringItem);
            else
                part_.skipElement(); // formula, extensions
        }
        if (value)
            store(row, column, type, *value);
    }

    // No value read can be longer than the texts may still grow.
    QString readValue(std::optional<QString> (PackageXml::*read)(qsizetype))
    {
        // The limit passed is what the budget still allows, so an overlong value is refused by the
        // read itself rather than after it is kept.
        const std::optional<QString> value =
            (part_.*read)(static_cast<qsizetype>(texts_.textBytesLeft()));
        if (!value)
            texts_.refuseLongText();
        return *value;
    }

    void store(int row, int column, const QString &type, const QString &value)
    {
        // No type means a number, the format's default; str, inlineStr and d keep the value as
        // written, b becomes TRUE or FALSE, e is stored as an error, and any other type ends the
        // read.
        if (type.isEmpty() || type == u"n")
            texts_.add(row, column, numberText(value));
        else if (type == u"s")
            texts_.add(row, column, sharedString(value));
        else if (type == u"str" || type == u"inlineStr" || type == u"d")
            texts_.add(row, column, value);
        else if (type == u"b")
            texts_.add(row, column, booleanText(value));
        else if (type == u"e")
            texts_.addError(row, column);
        else
            part_.fail(QStringLiteral("a cell has the unknown type %1").arg(type));
    }

    QString numberText(const QString &value) const
    {
        // The stored value always uses a dot; it is then formatted with the caller's decimal sign.
        const std::optional<double> number = numbertext::parseNumber(value, u'.');
        if (!number)
            part_.fail(QStringLiteral("a number cell holds %1").arg(value));
        return numbertext::formatGeneral(*number, decimal_);
    }

    QString sharedString(const QString &value) const
    {
        const std::optional<int> index = numbertext::parseInteger(value);
        // The index is checked against the table as read, so one past its end fails.
        if (!index || *index < 0 || *index >= sharedStrings_.size())
            part_.fail(QStringLiteral("a cell refers to a missing shared string"));
        // Copied out, because the texts are returned after the shared strings are gone.
        return sharedStrings_.at(*index).toString();
    }

    QString booleanText(const QString &value) const
    {
        // Only "1" and "0" are accepted.
        if (value == u"1")
            return QStringLiteral("TRUE");
        if (value == u"0")
            return QStringLiteral("FALSE");
        part_.fail(QStringLiteral("a boolean cell holds %1").arg(value));
    }

    PackageXml part_;
    // Held by reference: the shared strings must outlive the parser.
    const XlsxSharedStrings &sharedStrings_;
    QChar decimal_;
    WorksheetTexts texts_;
};

} // namespace

WorksheetTexts readXlsxWorksheet(ZipArchive &archive, const QString &part,
                                 const XlsxSharedStrings &sharedStrings, QChar decimal)
{
    // The parser is a temporary, read once; read moves its texts out.
    return WorksheetParser(archive, part, sharedStrings, decimal).read();
}
