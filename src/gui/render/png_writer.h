#pragma once
// PNG files of opaque images, made for speed: a page is mostly paper, so rows go unfiltered to
// zlib's fastest level, which packs such pages as small as any filter does at a fraction of the
// time.

#include <QByteArray>
#include <QImage>

namespace carteo {

// The image as an 8-bit RGB PNG with its dots per metre; its alpha channel, if any, is dropped.
// Empty when it could not be encoded.
QByteArray EncodeOpaquePng(const QImage& image);

}  // namespace carteo
