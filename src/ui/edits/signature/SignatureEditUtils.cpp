/*
 * Shrinks a signature's image until its data URL fits the length that an edit stores. ResizeAsync
 * runs the attempts, and each goes from data URL to bytes, through the image service to a PNG, and
 * back to a data URL.
 */
#include "ui/edits/signature/SignatureEditUtils.h"

#include "navigation/signature/SignatureDataUrl.h"
#include "platform/images/IImageService.h"

#include <cfenv>
#include <cmath>

namespace Korvid::SignatureEditUtils {

quint32 Rounded(float size) {
    // nearbyint follows the rounding mode, which is to nearest, ties to even, unless someone changed it.
    const int mode = std::fegetround();
    // The rounding mode is the thread's own state, so it is set just for the one call and then put
    // back for the caller's other arithmetic. So 2.5 gives 2 and 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(double(size));
    std::fesetround(mode);
    return quint32(rounded);
}

bool IsImageBase64(const QString& text) {
    return SignatureDataUrl::IsImageBase64(text);
}

QString ConvertBase64ImageString(const QString& base64String) {
    return IsImageBase64(base64String) ? base64String : QString();
}

Task<QString> Get64BaseStringFromResizedSignatureAsync(QString imageDataUrl, quint32 width, quint32 height,
                                                       std::shared_ptr<IImageService> imageService) {
    const QByteArray png =
        co_await imageService->ResizeToPngAsync(SignatureDataUrl::ToBytes(imageDataUrl), int(width), int(height));
    co_return SignatureDataUrl::FromPng(png);
}

Task<QString> ResizeAsync(QString imageDataUrl, std::shared_ptr<IImageService> imageService) {
    if (!imageService)
        co_return imageDataUrl;
    float width = 800, height = 600;
    QString result =
        co_await Get64BaseStringFromResizedSignatureAsync(imageDataUrl, Rounded(width), Rounded(height), imageService);
    // Every attempt starts from the pad's image, so the quality does not wear down.
    while (result.size() > MaximumLength) {
        // 800 by 600 becomes 533 by 400, then 356 by 267. The sides stay unrounded floats between
        // attempts and only the arguments are rounded, so rounding errors do not add up.
        width = width * 2 / 3;
        height = height * 2 / 3;
        result = co_await Get64BaseStringFromResizedSignatureAsync(imageDataUrl, Rounded(width), Rounded(height),
                                                                   imageService);
    }
    co_return result;
}

} // namespace Korvid::SignatureEditUtils
