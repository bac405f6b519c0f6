/*
 * Splits one failure into a short and a detailed text. A permanent failure puts the direction in
 * the short text and its own message in the detailed one; any other kind, or none, puts the
 * message in the short text and the progress in the detailed one.
 */
#include "screens/attachment_viewer/views/status/ErrorModel.h"

#include "foundation/texts/ByteSizeText.h"
#include "foundation/texts/Texts.h"

namespace Korvid {
namespace {

// Keeps the message from being shown as a blank line when the failure carries none.
QString TextOrUnknown(const QString& errorMessage) {
    return errorMessage.isEmpty() ? Texts::General(u"Unknown_Error"_s) : errorMessage;
}

} // namespace

QString ErrorModel::GetErrorMessage(std::optional<ErrorTypes> errorType, const QString& errorMessage,
                                    const IAttachmentHandler& handler) {
    if (errorType == ErrorTypes::Permanent) {
        const bool isDownload = handler.Direction() == IAttachmentHandler::DirectionTypes::Download;
        return Texts::General(u"AttachmentViewer_Error_xFailed"_s, isDownload ? u"Download"_s : u"Upload"_s);
    }
    return TextOrUnknown(errorMessage);
}

QString ErrorModel::GetDetailedMessage(std::optional<ErrorTypes> errorType, const QString& errorMessage,
                                       const IAttachmentHandler& handler) {
    if (errorType == ErrorTypes::Permanent)
        return TextOrUnknown(errorMessage);
    const QString direction = Texts::General(
        handler.Direction() == IAttachmentHandler::DirectionTypes::Download ? u"Download"_s : u"Upload"_s);
    const std::optional<qint64> total = handler.TotalSize();
    // An unknown size or zero cannot be divided by, so the text then names the direction alone.
    if (!total || *total <= 0)
        return Texts::General(u"AttachmentViewer_Error_Temp_short"_s, direction);
    const qint64 transferred = handler.TransferredSize().value_or(0);
    // Not rounded to a whole percent: 1 of 8 bytes gives 12.5, written with the language's own
    // decimal sign.
    const QString percent = Texts::Language().Locale().toString(double(transferred) * 100 / double(*total), 'g',
                                                                QLocale::FloatingPointShortest);
    return Texts::General(u"AttachmentViewer_Error_Temp"_s, direction, percent, ByteSizeText(transferred),
                          ByteSizeText(total));
}

} // namespace Korvid
