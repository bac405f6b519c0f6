/*
 * Turns a transfer's status, direction and download permission into the icon, colours and ring of
 * an attachment card, and names its state as a caption. Three tables pair a condition with a
 * value; FirstMatch walks one from the top and takes the first row that holds. Of() puts the
 * inputs into one TransferState, asks each table separately and joins the answers. The caption
 * does not use the tables but reads the record directly.
 */
#include "ui/elements/attachment_info/AttachmentStatusLook.h"

#include "ui/theme/icons/Icon.h"

#include <functional>
#include <span>

namespace Korvid {
namespace {

using Status = IAttachmentHandler::StatusTypes;
using Direction = IAttachmentHandler::DirectionTypes;
using enum ApplicationStyle;

/// What the conditions of the tables ask of a transfer. An absent value is none of the states.
struct TransferState {
    std::optional<Status> State;
    std::optional<Direction> Way;
    bool CanStartDownload = false;

    // An empty optional equals no status, so without a record this is false for each status and
    // its negation is true.
    bool Is(Status status) const { return State == status; }
    // Both parts must match: a pending transfer without a direction is neither a pending download
    // nor a pending upload.
    bool Is(Status status, Direction direction) const { return State == status && Way == direction; }
};

template <class Look>
struct Row {
    std::function<bool(const TransferState&)> Holds;
    Look Value;
};

// Order decides where several conditions hold, so a special case must stand above a general one.
// The fallback is returned only when no row holds.
template <class Look>
Look FirstMatch(std::span<const Row<Look>> rows, const TransferState& state, Look fallback) {
    for (const auto& row : rows) {
        if (row.Holds(state))
            return row.Value;
    }
    return fallback;
}

struct IconColours {
    ApplicationStyle Fill, Background, Hover, Tapped;
};

struct RingColours {
    ApplicationStyle Track, Spinner;
};

struct IconLook {
    QString Icon;
    QString DescriptionKey;
};

// These conditions exclude one another, so their order does not matter here, unlike in the colour
// table below.
const Row<IconLook> IconRows[] = {
    {[](auto& s) { return s.Is(Status::Finished); }, {Icon::DeviceCheck, u"Accessible_AttachmentOnDevice"_s}},
    {[](auto& s) { return s.Is(Status::Pending, Direction::Download); },
     {Icon::CloudDownload, u"Accessible_AttachmentWaitingForDownload"_s}},
    {[](auto& s) { return s.Is(Status::Pending, Direction::Upload); },
     {Icon::CloudUpload, u"Accessible_AttachmentWaitingForUpload"_s}},
    {[](auto& s) { return s.Is(Status::Synchronizing, Direction::Download); },
     {Icon::DeviceDownload, u"Accessible_AttachmentDownloading"_s}},
    {[](auto& s) { return s.Is(Status::Synchronizing, Direction::Upload); },
     {Icon::DeviceUpload, u"Accessible_AttachmentUploading"_s}},
    {[](auto& s) { return s.Is(Status::Error); }, {Icon::CloudOff, u"Accessible_AttachmentFailed"_s}},
    {[](auto& s) { return s.Is(Status::Remote); }, {Icon::CloudDownload, u"Accessible_AttachmentOnServer"_s}},
    // Without data the button is hidden; without a record it says that the device does not know the file.
    {[](auto& s) { return s.Is(Status::WithoutData); }, {}},
    {[](auto& s) { return !s.State; }, {Icon::DeviceError, u"Accessible_AttachmentUnknown"_s}},
};

// In the disabled and finished rows hover and tap keep the background: the button gives no feedback there.
const Row<IconColours> IconColourRows[] = {
    {[](auto& s) { return s.Is(Status::Error); },
     {Attention_Intensity400, Attention_Intensity10, Attention_Intensity300, Attention_Intensity200}},
    {[](auto& s) { return s.CanStartDownload; },
     {Neutral_Intensity600, Neutral_Intensity100, Neutral_Intensity200, Neutral_Intensity300}},
    {[](auto& s) { return !s.Is(Status::Finished); },
     {Neutral_Intensity600, Neutral_Intensity100, Neutral_Intensity100, Neutral_Intensity100}},
    {[](auto& s) { return s.Is(Status::Finished); },
     {Neutral_Intensity400, Neutral_Intensity10, Neutral_Intensity10, Neutral_Intensity10}},
};

// The two conditions are complementary: a missing record is "not an error" and gets the neutral
// track with the primary spinner.
const Row<RingColours> RingColourRows[] = {
    {[](auto& s) { return !s.Is(Status::Error); }, {Neutral_Intensity300, Primary_Intensity400}},
    {[](auto& s) { return s.Is(Status::Error); }, {Attention_Intensity100, Attention_Intensity400}},
};

} // namespace

AttachmentStatusLook AttachmentStatusLook::Of(std::optional<IAttachmentHandler::StatusTypes> status,
                                              std::optional<IAttachmentHandler::DirectionTypes> direction,
                                              bool canStartDownload) {
    const TransferState state{status, direction, canStartDownload};
    // An error that can be downloaded again keeps the attention colours, because the error row
    // stands first; likewise a finished transfer that can be downloaded takes the active colours,
    // not the finished ones. The last two rows cover whatever is left. The fallback is picked by
    // index, so a row inserted above it shifts which one is meant. The template argument is
    // spelled out because a span cannot be deduced from an array.
    const auto colours = FirstMatch<IconColours>(IconColourRows, state, IconColourRows[2].Value);
    const auto ring = FirstMatch<RingColours>(RingColourRows, state, RingColourRows[0].Value);
    // A pending or synchronizing transfer without a direction meets no row and gets an empty icon
    // and key, though its ring still shows.
    const auto icon = FirstMatch<IconLook>(IconRows, state, {});
    // The ring's colours are filled in even where the ring is hidden; a finished transfer, for
    // example, carries the neutral track with IsRingVisible false.
    return {
        .Icon = icon.Icon,
        .DescriptionKey = icon.DescriptionKey,
        .IconFill = colours.Fill,
        .IconBackground = colours.Background,
        .IconHover = colours.Hover,
        .IconTapped = colours.Tapped,
        .IsRingVisible = state.Is(Status::Error) || state.Is(Status::Pending) || state.Is(Status::Synchronizing),
        .RingTrack = ring.Track,
        .RingSpinner = ring.Spinner,
    };
}

QString AttachmentStatusCaption(const IAttachmentHandler* record) {
    if (!record)
        return u"unknown"_s;
    // The parts are joined in the case that NameOf gives them and lowered together at the end.
    QString caption = NameOf(record->Status());
    switch (record->Status()) {
    case Status::Pending:
    case Status::Synchronizing:
        caption += u'_' + NameOf(record->Direction());
        break;
    case Status::Error:
        // A failure whose kind is not known stays at the bare status name, without an underscore.
        if (const auto error = record->ErrorType())
            caption += u'_' + NameOf(*error);
        break;
    default:
        break;
    }
    return caption.toLower();
}

} // namespace Korvid
