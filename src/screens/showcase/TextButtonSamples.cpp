/*
 * Builds the button samples of the two text-button tabs as groups of rows. Positive and Negative
 * put the groups together, LookRows makes the rows of one look, and Row gives each row its
 * automation ids. The sample and group objects only store what they are given, so numbering and
 * the choice of styles happen in the functions below.
 */
#include "screens/showcase/TextButtonSamples.h"

namespace Korvid {

TextButtonSample::TextButtonSample(QString caption, QString largeCaption, ButtonStyle style, bool isEnabled,
                                   QString automationId, QString largeAutomationId)
    : caption_(std::move(caption)),
      largeCaption_(std::move(largeCaption)),
      style_(style),
      isEnabled_(isEnabled),
      automationId_(std::move(automationId)),
      largeAutomationId_(std::move(largeAutomationId)) {}

TextButtonGroup::TextButtonGroup(QString title, QString automationId, double topMargin,
                                 ObjectList<TextButtonSample> samples)
    : title_(std::move(title)),
      automationId_(std::move(automationId)),
      topMargin_(topMargin),
      samples_(std::move(samples)) {}

namespace TextButtonSamples {
namespace {

constexpr double FirstGroupMargin = 20;
constexpr double LaterGroupMargin = 10;

/// The colour styles of a look's rows after the disabled one, which shows the first of them.
constexpr std::array<ColorStyle, 7> RowStyles{ColorStyle::Positive,  ColorStyle::Danger,  ColorStyle::Primary,
                                              ColorStyle::Attention, ColorStyle::Neutral, ColorStyle::Accent1,
                                              ColorStyle::Accent2};

std::shared_ptr<TextButtonSample> Row(const QString& look, int number, const QString& caption,
                                      const QString& largeCaption, ButtonStyle style, bool isEnabled) {
    // For the look "contained" and the number 2, the button gets text_buttons_contained_2 and its
    // large twin text_buttons_contained_2_2, with the number appended once more.
    const QString id = u"text_buttons_%1_%2"_s.arg(look).arg(number);
    return Make<TextButtonSample>(caption, largeCaption, style, isEnabled, id, id + u'_' + QString::number(number));
}

/// The disabled row and one row per colour style, numbered from 1.
ObjectList<TextButtonSample> LookRows(TextButtonType type, const QString& look) {
    // The result of Find is dereferenced directly, so the type must have a button style for each
    // entry of RowStyles, of which Positive is one.
    ObjectList<TextButtonSample> rows{
        Row(look, 1, u"Disabled"_s, u"Disabled Large"_s, *ButtonStyles::Find(type, ColorStyle::Positive), false)};
    for (const ColorStyle colorStyle : RowStyles) {
        const QString caption = NameOf(colorStyle);
        // The number is the count of rows so far plus one: Positive, right after the disabled row,
        // gets 2, and Accent2, the last, gets 8. One more entry in RowStyles would reach 9, which
        // the white outline row already uses.
        rows.append(Row(look, int(rows.size()) + 1, caption, caption + u" Large"_s,
                        *ButtonStyles::Find(type, colorStyle), true));
    }
    return rows;
}

} // namespace

ObjectList<TextButtonGroup> Positive() {
    return {
        Make<TextButtonGroup>(u"Contained"_s, u"buttonContained"_s, FirstGroupMargin,
                              LookRows(TextButtonType::Contained, u"contained"_s)),
        Make<TextButtonGroup>(u"Outline"_s, u"buttonOutline"_s, LaterGroupMargin,
                              LookRows(TextButtonType::Outline, u"outline"_s)),
        // Numbered after the outline rows, as the ninth of that look.
        Make<TextButtonGroup>(
            u"Outline White (not visible on white background)"_s, u"buttonOutlineWhite"_s, LaterGroupMargin,
            ObjectList<TextButtonSample>{Row(u"outline"_s, 9, u"Outline White"_s, u"Outline White Large"_s,
                                             ButtonStyle::ButtonOutlineWhite, true)}),
        Make<TextButtonGroup>(u"Text"_s, u"buttonText"_s, LaterGroupMargin, LookRows(TextButtonType::Text, u"text"_s)),
    };
}

// These rows are built just like the contained ones of Positive and carry the same automation ids,
// so the group's own id is what tells the two apart.
ObjectList<TextButtonGroup> Negative() {
    return {Make<TextButtonGroup>(u"Contained"_s, u"buttonContainedNegative"_s, FirstGroupMargin,
                                  LookRows(TextButtonType::Contained, u"contained"_s))};
}

} // namespace TextButtonSamples

} // namespace Korvid
