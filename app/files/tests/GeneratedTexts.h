// Seeded random texts of the characters a sheet made on Windows holds: ASCII, the whole upper
// half of the Greek code page, and beyond it Cyrillic, an emoji and U+FEFF, often at the start.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <random>

inline const QString &greekCodePageUpperHalf()
{
    static const QString characters = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            bytes += static_cast<char>(byte);
        // Bytes the code page leaves undefined come back as U+FFFD; they are no characters.
        return QString(QStringDecoder("windows-1253").decode(bytes))
            .remove(QChar::ReplacementCharacter);
    }();
    return characters;
}

// Up to 11 characters; `ascii` are the ASCII ones to draw from. Only the Greek code page's
// characters when `greekOnly`.
inline QString generatedText(std::mt19937 &random, bool greekOnly, const QString &ascii)
{
    static const QStringList beyond = {QStringLiteral("ж"), QStringLiteral("\U0001F600"),
                                       QString(QChar(0xFEFF))};
    const QString &upperHalf = greekCodePageUpperHalf();
    QString text = !greekOnly && random() % 4 == 0 ? QString(QChar(0xFEFF)) : QString();
    const unsigned length = random() % 12;
    for (unsigned i = 0; i < length; ++i) {
        const unsigned pick = random() % 10;
        if (pick < 5)
            text += upperHalf[random() % upperHalf.size()];
        else if (pick < 9 || greekOnly)
            text += ascii[random() % ascii.size()];
        else
            text += beyond[random() % beyond.size()];
    }
    return text;
}
