// The objects of a PDF file written to a device as they come, numbered by the caller, with the
// cross-reference table and trailer at the end: a file of any number of pages is written without
// holding its pages. A failed write calls the failure handler, which does not return.
#pragma once

#include <QString>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

class PdfFile
{
  public:
    PdfFile(QIODevice &out, std::function<void()> writeFailed);

    int reserve() { return ++lastObject_; } // a new object number

    void writeObject(int number, std::string_view body);
    // A stream object of data already compressed with zlib; dictionary holds its other entries.
    void writeDeflatedStream(int number, std::string_view dictionary, std::string_view data);
    // The cross-reference table and trailer; every reserved object must have been written.
    void finish(int catalog, int info);

  private:
    void beginObject(int number);
    void append(std::string_view bytes);
    void flush();

    QIODevice &out_;
    std::function<void()> writeFailed_;
    std::string buffer_;
    long long offset_ = 0; // of the buffer's start in the file
    int lastObject_ = 0;
    std::vector<long long> offsets_; // by object number - 1
};

namespace pdf
{

// std::llround, without a library call for the millions of coordinates of a long document.
inline long long roundToInteger(double value)
{
    constexpr double exactBelow = 4503599627370496.0; // 2^52: below it the fraction is exact
    if (!(std::abs(value) < exactBelow))
        return std::llround(value);
    const auto whole = static_cast<long long>(value); // toward zero
    const double fraction = value - static_cast<double>(whole);
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

// Numbers as PDF writes them: fixed notation, at most `decimals` decimals, no trailing zeros.
void appendNumber(std::string &out, double value, int decimals = 2);
// A number given in units of 10^-decimals, as appendNumber writes it.
void appendScaled(std::string &out, long long scaled, int decimals);
// The same written at `at`, with room for maxNumberSize characters; they return the end.
constexpr std::size_t maxNumberSize = 32;
char *writeNumber(char *at, double value, int decimals);
char *writeScaled(char *at, long long scaled, int decimals);
// An indirect reference to an object, "n 0 R".
std::string reference(int object);
// A text string (title, actual text) in UTF-16 with its byte order mark, as a hex string.
std::string textString(const QString &text);
// A string of 2-byte codes, as a literal string with the bytes PDF reserves escaped.
void appendCodes(std::string &out, const quint32 *begin, const quint32 *end);

} // namespace pdf
