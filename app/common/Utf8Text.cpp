#include "Utf8Text.h"

#include <QStringDecoder>

QString utf8Text(QByteArrayView bytes)
{
    // The decoder that keeps the character is slower; most texts don't begin with it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes);
    return QString::fromUtf8(bytes);
}
