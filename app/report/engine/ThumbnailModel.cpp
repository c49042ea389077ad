/*
 * A list model of page thumbnails. rowCount follows the report's page count. data() renders a page
 * the first time it is asked for and keeps the pixmap in a QCache of 300 entries. setReport and
 * pageChanged drop cached pictures, so the next request redraws them.
 */
#include "ThumbnailModel.h"

#include "PagePainter.h"

#include <QPainter>

ThumbnailModel::ThumbnailModel(QObject *parent) : QAbstractListModel(parent) {}

void ThumbnailModel::setReport(const PreparedReport *report)
{
    // The reset brackets the swap so that views drop every row before the page count changes.
    beginResetModel();
    report_ = report;
    pictures_.clear();
    endResetModel();
}

void ThumbnailModel::pageChanged(int page)
{
    pictures_.remove(page);
    emit dataChanged(index(page), index(page), {Qt::DecorationRole});
}

int ThumbnailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !report_ ? 0 : report_->pageCount();
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const
{
    if (!report_ || !index.isValid() || index.row() >= report_->pageCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(index.row() + 1);
    if (role != Qt::DecorationRole)
        return {};
    if (const QPixmap *cached = pictures_.object(index.row()))
        return *cached;
    const QPixmap picture = render(index.row());
    // The cache owns the inserted copy and may delete it at any time, so the caller gets its own
    // value.
    pictures_.insert(index.row(), new QPixmap(picture));
    return picture;
}

QPixmap ThumbnailModel::render(int page) const
{
    const QSizeF pageSize = report_->setup().pageSize();
    // A page 800 wide gives a scale of 0.12, so the picture comes out 96 wide and its height
    // shrinks in proportion.
    const double scale = width / pageSize.width();
    QPixmap picture((pageSize * scale).toSize());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    PagePainter(painter).paint(painter, report_->pageItems(page));
    painter.setPen(Qt::gray);
    // The border is drawn in pixmap pixels, and the -1 keeps its right and bottom edges inside the
    // picture.
    painter.resetTransform();
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}
