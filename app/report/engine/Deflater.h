// Compresses whole pieces of data (a PDF's page contents, font programs) into the zlib format a
// PDF's FlateDecode reads. The working memory is kept for many pieces rather than set up for each;
// a Deflater is not shared between threads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct isal_zstream;
struct isal_hufftables;

class Deflater
{
  public:
    Deflater();
    ~Deflater();

    std::string deflate(std::string_view data);
    // Pieces alike from here on, such as a report's pages: codes fitted to this sample, made
    // once, serve every piece at ISA-L's quickest level, about a third sooner than fitting
    // codes to each piece and hardly larger. Any bytes still deflate, the sample's or not.
    void fitCodesTo(std::string_view sample);

  private:
    std::unique_ptr<isal_zstream> stream_; // large: kept off the stack and reused
    std::vector<unsigned char> levelBuffer_;
    std::vector<unsigned char> room_; // for the compressed piece, grown as needed
    std::unique_ptr<isal_hufftables> fittedCodes_;
};
