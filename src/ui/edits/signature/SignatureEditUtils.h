#pragma once

#include "framework/tasks/Task.h"

#include <QString>

namespace Korvid {

class IImageService;

/// Turns the image that a signature pad returns into the value that a signature edit stores.
namespace SignatureEditUtils {

/// The longest data URL that an edit stores and hands to the page script.
inline constexpr qsizetype MaximumLength = 130000;

/// The pad's PNG on an 800 by 600 canvas; while its data URL is longer than MaximumLength, again from the pad's image
/// at two thirds of the previous width and height. Without an image service the input comes back unchanged. Fails
/// with FormatException for text that is not Base64, and with the image service's error.
Task<QString> ResizeAsync(QString imageDataUrl, std::shared_ptr<IImageService> imageService);

/// One attempt: the data URL of the pad's image on a canvas of `width` by `height`.
Task<QString> Get64BaseStringFromResizedSignatureAsync(QString imageDataUrl, quint32 width, quint32 height,
                                                       std::shared_ptr<IImageService> imageService);

/// What a view loads to show the signature: the data URL itself when it is a PNG's, decoded only as the view loads it,
/// or empty, which shows no image.
QString ConvertBase64ImageString(const QString& base64String);
/// Whether the text begins with the PNG data URL's prefix; false for null.
bool IsImageBase64(const QString& text);

/// Rounds half to even, as the sizes of the attempts are rounded.
quint32 Rounded(float size);

} // namespace SignatureEditUtils
} // namespace Korvid
