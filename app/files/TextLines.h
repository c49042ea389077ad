// Walks a text line by line. CR LF, LF and CR all end a line, since files come from Windows,
// Linux and old Mac programs alike; a last line without an ending is a whole line. The same walk
// serves decoded text and a file's bytes.
#pragma once

#include <QStringView>

#include <algorithm>
#include <string_view>

template <typename View> class Lines
{
  public:
    explicit Lines(View text) : text_(text) {}

    // The next line without its ending; false when the text is used up.
    bool next(View &line)
    {
        if (atEnd())
            return false;
        const auto *begin = text_.data() + at_;
        const auto *end = text_.data() + text_.size();
        const auto *stop =
            std::find_if(begin, end, [](auto c) { return c == u'\n' || c == u'\r'; });
        line = View(begin, stop);
        at_ += line.size();
        if (stop == end)
            return true;
        at_ += (*stop == u'\r' && stop + 1 != end && stop[1] == u'\n') ? 2 : 1;
        return true;
    }

    // The next line, or an empty one when the text is used up.
    View nextOrEmpty()
    {
        View line;
        return next(line) ? line : View();
    }

    bool atEnd() const { return at_ >= text_.size(); }

  private:
    View text_;
    decltype(View().size()) at_ = 0;
};

using TextLines = Lines<QStringView>;
using ByteLines = Lines<std::string_view>;
