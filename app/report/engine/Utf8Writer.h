// Text written as UTF-8 straight into one buffer: the exports of half a million rows make no
// intermediate text per line or per field.
#pragma once

#include <QStringView>

#include <string>
#include <string_view>

class QIODevice;

namespace exporters
{

class Progress;

// Text gathered as UTF-8 in memory.
class Utf8Buffer
{
  public:
    explicit Utf8Buffer(std::size_t room = 0) { bytes_.reserve(room); }
    Utf8Buffer &operator<<(std::string_view utf8)
    {
        bytes_ += utf8;
        return *this;
    }
    Utf8Buffer &operator<<(char c)
    {
        bytes_ += c;
        return *this;
    }
    Utf8Buffer &operator<<(QStringView text)
    {
        append(text, [](char16_t, Utf8Buffer &) { return false; });
        return *this;
    }
    void spaces(qsizetype count) { bytes_.append(static_cast<std::size_t>(count), ' '); }

    // Offers each character of the text to escape(unit, buffer) before it is written; one that
    // escape writes itself (returning true) is not written again. Characters beyond ASCII that it
    // declines are encoded a run at a time, so that a surrogate pair is never split: escape must
    // treat them all alike.
    template <typename Escape> void append(QStringView text, Escape escape)
    {
        for (qsizetype i = 0; i < text.size();) {
            const char16_t unit = text[i].unicode();
            if (escape(unit, *this))
                ++i;
            else if (unit >= 0x80)
                i = appendNonAscii(text, i);
            else {
                bytes_ += static_cast<char>(unit);
                ++i;
            }
        }
    }

    std::string_view bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); } // keeps the room

  private:
    qsizetype appendNonAscii(QStringView text, qsizetype from);

    std::string bytes_;
};

// UTF-8 text handed to the device in large pieces; a failed write fails the export. Call
// finish() at the end.
class Utf8Writer : public Utf8Buffer
{
  public:
    Utf8Writer(QIODevice &out, const Progress &progress)
        : Utf8Buffer(flushAt * 2), out_(out), progress_(progress)
    {
    }
    // Passes what is gathered on once it is large; call between pieces of output.
    void pieceDone()
    {
        if (size() >= flushAt)
            flush();
    }
    void finish() { flush(); }

  private:
    static constexpr std::size_t flushAt = 1 << 16;
    void flush();

    QIODevice &out_;
    const Progress &progress_;
};

// The length in UTF-16 units of UTF-8 text: a character of four bytes takes two units.
qsizetype utf16Length(std::string_view utf8);

} // namespace exporters
