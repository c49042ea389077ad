/*
 * Reads one XML part by pulling 64 KiB chunks from the archive's entry device into a
 * QXmlStreamReader only when the reader runs out of data, so memory is bounded by the piece the
 * reader holds rather than by the whole part. Every move goes through next, which feeds chunks,
 * rejects errors and document type declarations, and resets the count of unread bytes. The public
 * readers build on next by counting element depth, and any failure goes through fail, which throws
 * SheetFileError naming the part.
 */
#include "PackageXml.h"

#include "StringEscapes.h"
#include "files/SheetFileError.h"

namespace
{

constexpr qint64 ChunkBytes = 64 << 10;

} // namespace

PackageXml::PackageXml(ZipArchive &archive, const QString &name, QStringView root)
    : name_(name), device_(archive.open(name)), pieceBytes_(archive.budget().pieceBytes)
{
    // The check reads up to the first start element, so the prolog is consumed while the part is
    // being constructed; a part with no element at all fails like one with the wrong root.
    if (!nextStartElement() || xml_.name() != root)
        fail(QStringLiteral("it is not a %1 part").arg(root));
}

// The reader holds the token it has not finished whole, so the bytes given to it since its last
// token bound what it holds.
void PackageXml::feed()
{
    const QByteArray chunk = device_->read(ChunkBytes);
    if (device_->failed())
        fail(device_->errorString());
    if (chunk.isEmpty())
        fail(xml_.errorString()); // the part ends inside its root element
    unread_ += chunk.size();
    // With pieceBytes at 1 MiB, sixteen full chunks bring unread_ to exactly 1048576 and pass, but
    // a seventeenth chunk without a finished token fails.
    if (unread_ > pieceBytes_)
        fail(QStringLiteral("it holds a text or tag longer than %1 bytes").arg(pieceBytes_));
    xml_.addData(chunk);
}

QXmlStreamReader::TokenType PackageXml::next()
{
    QXmlStreamReader::TokenType token = xml_.readNext();
    // The reader stops with a premature end wherever its data runs out; each pass adds one chunk
    // and asks for the same token again.
    while (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        feed();
        token = xml_.readNext();
    }
    if (xml_.hasError())
        fail(xml_.errorString());
    // A whole token has come out, so the bytes fed for it no longer count against the piece limit.
    unread_ = 0;
    // These parts never declare a document type; one that does is not of this format, and
    // entity definitions are where expansion attacks live.
    if (token == QXmlStreamReader::DTD)
        fail(QStringLiteral("it declares a document type"));
    return token;
}

bool PackageXml::nextStartElement()
{
    for (;;) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndDocument:
            // The root has closed, but the device is still read to its end, and a failure there
            // fails the part.
            if (!device_->readToEnd())
                fail(device_->errorString());
            return false;
        default:
            break;
        }
    }
}

bool PackageXml::nextChild()
{
    for (;;) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        default:
            break;
        }
    }
}

QStringView PackageXml::attribute(QStringView localName) const
{
    for (const QXmlStreamAttribute &attribute : xml_.attributes()) {
        if (attribute.name() == localName)
            return attribute.value();
    }
    return {};
}

std::optional<QString> PackageXml::readText(qsizetype longest)
{
    QString text;
    for (;;) {
        switch (next()) {
        case QXmlStreamReader::Characters:
            // Text may arrive as several Characters tokens. The room left is compared rather than
            // summed with the length: with longest 10 and 8 characters kept, a 3-character token
            // returns nothing.
            if (xml_.text().size() > longest - text.size())
                return std::nullopt;
            text += xml_.text();
            break;
        case QXmlStreamReader::StartElement:
            fail(QStringLiteral("the text of <%1> holds an element").arg(xml_.name()));
        case QXmlStreamReader::EndElement:
            return text;
        default:
            break;
        }
    }
}

// Escapes only shorten a text, so the limit holds for the stored text already.
std::optional<QString> PackageXml::readStringItem(qsizetype longest)
{
    QString text;
    for (int depth = 1; depth > 0;) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            // readText consumes the <t> element's end, so depth is unchanged; passing the
            // remaining room keeps all runs together within longest.
            if (xml_.name() == u"t") {
                const std::optional<QString> run = readText(longest - text.size());
                if (!run)
                    return std::nullopt;
                text += *run;
            } else if (xml_.name() == u"rPh") {
                skipElement();
            } else {
                ++depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return stringescapes::decode(text);
}

void PackageXml::skipElement()
{
    for (int depth = 1; depth > 0;) {
        const QXmlStreamReader::TokenType token = next();
        if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

void PackageXml::fail(const QString &why) const
{
    throw SheetFileError(
        QStringLiteral("the workbook's part %1 cannot be read: %2").arg(name_, why).toStdString());
}
