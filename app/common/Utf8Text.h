// UTF-8 bytes as text, for every cell and file that holds UTF-8.
#pragma once

#include <QByteArrayView>
#include <QString>

// A U+FEFF that begins the bytes is the text's own character and is kept: QString::fromUtf8
// takes it for a byte order mark and drops it.
QString utf8Text(QByteArrayView bytes);
