// Compresses whole pieces of data (a PDF's page contents, font programs) into the zlib format a
// PDF's FlateDecode reads. The working memory is kept for many pieces rather than set up for each;
// a Deflater is not shared between threads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct isal_zstream;

class Deflater
{
  public:
    Deflater();
    ~Deflater();

    std::string deflate(std::string_view data);

  private:
    std::unique_ptr<isal_zstream> stream_; // large: kept off the stack and reused
    std::vector<unsigned char> levelBuffer_;
};
