#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a picture of one colour, encoded in the given format.
inline QByteArray EncodedPicture(int width, int height, const char* format = "PNG",
                                 QRgb colour = qRgba(30, 120, 200, 255))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}
