/*
 * Parses the EXIF block of a JPEG held in memory and copies selected tags into a plain record.
 * `Read` builds one `ExifTags`, which owns the parsed data for the length of the call, and asks it
 * for each tag as text, a number or an integer. These getters share one lookup and turn a missing
 * tag into an empty string or zero, so `Read` needs no checks of its own.
 */
#include "foundation/media/JpegInfo.h"

#include <libexif/exif-data.h>

#include <memory>

namespace Korvid {

namespace {

/// The tags of one picture.
class ExifTags {
public:
    explicit ExifTags(const QByteArray& jpeg) : data_(exif_data_new(), exif_data_unref) {
        // By default the library makes up the tags that the standard demands.
        exif_data_unset_option(data_.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
        // The library applies its options while it loads, so the one above has to be cleared
        // first. Bytes without an EXIF block leave the directories empty, and lookups then find
        // nothing.
        exif_data_load_data(data_.get(), reinterpret_cast<const uchar*>(jpeg.constData()), unsigned(jpeg.size()));
    }

    double Number(ExifTag tag) const {
        const ExifEntry* entry = Find(tag);
        // A damaged entry can hold fewer bytes than one value of its format, and the reads below
        // would run past its end.
        if (!entry || entry->size < exif_format_get_size(entry->format))
            return 0;
        const ExifByteOrder order = exif_data_get_byte_order(data_.get());
        if (entry->format == EXIF_FORMAT_SHORT)
            return exif_get_short(entry->data, order);
        if (entry->format == EXIF_FORMAT_LONG)
            return exif_get_long(entry->data, order);
        if (entry->format != EXIF_FORMAT_RATIONAL)
            return 0;
        const ExifRational ratio = exif_get_rational(entry->data, order);
        // 1/250 gives 0.004. A zero denominator counts as a missing tag instead of yielding
        // infinity or NaN.
        return ratio.denominator == 0 ? 0 : double(ratio.numerator) / ratio.denominator;
    }

    // A LONG reaches 4294967295, and converting a double beyond int's range is undefined, so that
    // value becomes 2147483647.
    int Integer(ExifTag tag) const { return int(std::min<double>(Number(tag), std::numeric_limits<int>::max())); }

    QString Text(ExifTag tag) const {
        ExifEntry* entry = Find(tag);
        if (!entry)
            return {};
        if (entry->format == EXIF_FORMAT_ASCII) {
            const auto* text = reinterpret_cast<const char*>(entry->data);
            // The final NUL may be missing, so the entry's size bounds the search for it.
            return QString::fromUtf8(text, qsizetype(qstrnlen(text, entry->size)));
        }
        char text[2048];
        return QString::fromUtf8(exif_entry_get_value(entry, text, sizeof text));
    }

private:
    /// Not in the second directory, which describes the thumbnail.
    ExifEntry* Find(ExifTag tag) const {
        ExifEntry* entry = exif_content_get_entry(data_->ifd[EXIF_IFD_0], tag);
        return entry ? entry : exif_content_get_entry(data_->ifd[EXIF_IFD_EXIF], tag);
    }

    std::unique_ptr<ExifData, decltype(&exif_data_unref)> data_;
};

ExifOrientation OrientationOf(int tagValue) {
    switch (tagValue) {
    // `Number` answers 0 for a missing tag, so a photo without one counts as upright, like 1. The
    // mirrored values 2, 4, 5 and 7 reach the default.
    case 0:
    case 1:
        return ExifOrientation::TopLeft;
    case 3:
        return ExifOrientation::BottomRight;
    case 6:
        return ExifOrientation::TopRight;
    case 8:
        return ExifOrientation::BottomLeft;
    default:
        return ExifOrientation::Undefined;
    }
}

} // namespace

JpegInfo JpegInfo::Read(const QByteArray& jpeg) {
    const ExifTags tags(jpeg);
    return {
        .FileName = tags.Text(EXIF_TAG_FILE_SOURCE),
        .FileSize = jpeg.size(),
        .Width = tags.Integer(EXIF_TAG_IMAGE_WIDTH),
        .Height = tags.Integer(EXIF_TAG_IMAGE_LENGTH),
        .Orientation = OrientationOf(tags.Integer(EXIF_TAG_ORIENTATION)),
        .XResolution = tags.Number(EXIF_TAG_X_RESOLUTION),
        .YResolution = tags.Number(EXIF_TAG_Y_RESOLUTION),
        .DateTime = tags.Text(EXIF_TAG_DATE_TIME),
        .DateTimeOriginal = tags.Text(EXIF_TAG_DATE_TIME_ORIGINAL),
        .Description = tags.Text(EXIF_TAG_IMAGE_DESCRIPTION),
        .Make = tags.Text(EXIF_TAG_MAKE),
        .Model = tags.Text(EXIF_TAG_MODEL),
        .Software = tags.Text(EXIF_TAG_SOFTWARE),
        .Artist = tags.Text(EXIF_TAG_ARTIST),
        .Copyright = tags.Text(EXIF_TAG_COPYRIGHT),
        .UserComment = tags.Text(EXIF_TAG_USER_COMMENT),
        .ExposureTime = tags.Number(EXIF_TAG_EXPOSURE_TIME),
        .FNumber = tags.Number(EXIF_TAG_FNUMBER),
    };
}

} // namespace Korvid
