#include "Deflater.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>

namespace
{

std::string inflated(const std::string &deflated, std::size_t size)
{
    std::string out(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    const int result = uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
                                  reinterpret_cast<const Bytef *>(deflated.data()),
                                  static_cast<uLong>(deflated.size()));
    EXPECT_EQ(result, Z_OK);
    out.resize(length);
    return out;
}

} // namespace

// What a PDF reader inflates is what was deflated, for text and for bytes that do not compress
// (which need more room than the text they replace), with one deflater used again and again.
TEST(Deflater, WhatIsDeflatedInflatesBackWithZlib)
{
    std::mt19937 random(7);
    std::string noise(300000, '\0');
    for (char &byte : noise)
        byte = static_cast<char>(random());
    using namespace std::string_literals;
    std::string text;
    for (int row = 0; row < 20000; ++row)
        text += "75.06 0 Td[(\x00\x17\x00\x1b)-630.5(\x00\x15)]TJ\n"s + std::to_string(row);
    Deflater deflater;
    for (const std::string &data : {std::string(), text, noise, std::string("x"), text}) {
        const std::string deflated = deflater.deflate(data);
        EXPECT_EQ(inflated(deflated, data.size()), data);
        if (data.size() == text.size()) {
            EXPECT_LT(deflated.size(), text.size() / 4);
        }
    }
}

// Codes fitted to one sample still deflate any bytes, and deflate bytes like it about as well as
// codes fitted to each piece.
TEST(Deflater, CodesFittedToASampleServeEveryPiece)
{
    using namespace std::string_literals;
    std::string sample;
    for (int row = 0; row < 400; ++row)
        sample += "75.06 0 Td[(\x00\x17\x00\x1b)-630.5(\x00\x15)]TJ\n"s + std::to_string(row);
    std::string like;
    for (int row = 0; row < 20000; ++row)
        like += "39.27 0 Td[(\x00\x13\x00\x11)-943.1(\x00\x16)]TJ\n"s + std::to_string(row * 7);
    std::mt19937 random(11);
    std::string noise(100000, '\0');
    for (char &byte : noise)
        byte = static_cast<char>(random());
    Deflater fitting;
    Deflater fitted;
    fitted.fitCodesTo(sample);
    for (const std::string &data : {like, noise, std::string(), std::string(1, '\xff'), sample})
        EXPECT_EQ(inflated(fitted.deflate(data), data.size()), data);
    EXPECT_LT(fitted.deflate(like).size(), fitting.deflate(like).size() * 5 / 4);
}
