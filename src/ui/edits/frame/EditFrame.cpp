#include "ui/edits/frame/EditFrame.h"

#include "foundation/culture/ICultureService.h"
#include "foundation/services/Service.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace Korvid {

namespace {

// The caption moves in this time, eased at both ends. It steps with the window's frames: a step between two frames
// would never be seen.
constexpr int MoveDuration = 100;

// A font of a whole pixel size near `pixelSize`, and the factor that scales it to exactly that size: a caption that
// rests is drawn unscaled, and one that moves still grows smoothly.
std::pair<int, qreal> WholePixelSize(qreal pixelSize) {
    const int whole = std::max(1, qRound(pixelSize));
    return {whole, pixelSize / whole};
}

// The first family of the system's fonts for the writing system that has the character. Asked once per character,
// since it opens every font of the writing system.
QString FamilyWithCharacter(QFontDatabase::WritingSystem system, char32_t character) {
    static QHash<char32_t, QString> found;
    if (const auto known = found.constFind(character); known != found.cend())
        return *known;
    QString match;
    for (const QString& family : QFontDatabase::families(system)) {
        if (QFontMetricsF(QFont(family)).inFontUcs4(character)) {
            match = family;
            break;
        }
    }
    found.insert(character, match);
    return match;
}

QFont CaptionFont(const QString& family, qreal pixelSize) {
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(WholePixelSize(pixelSize).first);
    return font;
}

} // namespace

EditFrame::EditFrame(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    move_.setDuration(MoveDuration);
    move_.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&move_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { SetProgress(value.toReal()); });
    // Every change of the look repaints, the paddings, the margin and the corners too: a frame whose layout changed
    // must not go on showing the old line until something else repaints it.
    connect(this, &EditFrame::lookChanged, this, [this] { update(); });
    connect(this, &EditFrame::textChanged, this, [this] { update(); });
}

void EditFrame::SetText(const QString& text) {
    thread_.Check();
    if (text == text_)
        return;
    text_ = text;
    Q_EMIT textChanged();
}

void EditFrame::SetIsTextOnBorder(bool onBorder) {
    thread_.Check();
    if (onBorder == isTextOnBorder_)
        return;
    isTextOnBorder_ = onBorder;
    Q_EMIT isTextOnBorderChanged();
    const qreal target = onBorder ? 0 : 1;
    move_.stop();
    // A frame that is being made starts in its place.
    if (isComponentComplete() && isVisible() && HasText()) {
        // From where the caption is, so that a move reversed halfway does not jump.
        move_.setStartValue(progress_);
        move_.setEndValue(target);
        move_.start();
    } else {
        SetProgress(target);
    }
}

void EditFrame::SetProgress(qreal progress) {
    if (progress == progress_)
        return;
    progress_ = progress;
    Q_EMIT labelAnimationProgressChanged();
    update();
}

EditFrameGeometry EditFrame::Geometry(const QString& family) const {
    const auto measure = [&family](const QString& text, qreal pixelSize) {
        const qreal scale = WholePixelSize(pixelSize).second;
        const QRectF bounds = QFontMetricsF(CaptionFont(family, pixelSize)).tightBoundingRect(text);
        return QRectF(bounds.topLeft() * scale, bounds.size() * scale);
    };
    return EditFrameGeometry::Compute({.Size = size(),
                                       .BorderWidth = borderWidth_,
                                       .CornerRadius = cornerRadius_,
                                       .BorderMargin = borderMargin_,
                                       .BorderPadding = borderPadding_,
                                       .GapPadding = gapPadding_,
                                       .FontSizeInFrame = fontSizeInFrame_,
                                       .FontSizeOnBorder = fontSizeOnBorder_,
                                       .Progress = progress_,
                                       .Text = text_},
                                      measure);
}

void EditFrame::paint(QPainter* painter) {
    // A frame without a caption needs no font.
    const QString family = HasText() ? GetCurrentFontFamily(fontFamily_) : QString();
    const EditFrameGeometry geometry = Geometry(family);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    if (geometry.HasCaption) {
        const auto [whole, scale] = WholePixelSize(geometry.CaptionPixelSize);
        painter->save();
        painter->translate(geometry.CaptionPosition + QPointF(0, geometry.CaptionPixelSize));
        painter->scale(scale, scale);
        painter->setFont(CaptionFont(family, geometry.CaptionPixelSize));
        painter->setPen(textColor_);
        painter->drawText(QPointF(0, 0), geometry.Caption);
        painter->restore();
    }
    if (geometry.StrokeWidth <= 0 || geometry.Border.isEmpty())
        return;

    // The line is drawn twice: once whole, fading in as the caption comes inside and closes the gap; once with the
    // gap cut out, in full colour.
    painter->setBrush(Qt::NoBrush);
    QColor fading = borderColor_;
    fading.setAlpha(geometry.GapFillAlpha);
    painter->setPen(QPen(fading, geometry.StrokeWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawRoundedRect(geometry.Border, geometry.Radius, geometry.Radius);
    if (geometry.HasCaption) {
        QRegion outside(QRect(QPoint(0, 0), size().toSize() + QSize(1, 1)));
        painter->setClipRegion(outside.subtracted(QRegion(geometry.Gap.toAlignedRect())));
    }
    painter->setPen(QPen(borderColor_, geometry.StrokeWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawRoundedRect(geometry.Border, geometry.Radius, geometry.Radius);
}

QString EditFrame::GetCurrentFontFamily(const QString& family, const Culture& language) {
    const QString code = language.LanguageCode().toLower();
    if (code == u"ja")
        return FamilyWithCharacter(QFontDatabase::Japanese, U'\u3042');
    if (code == u"ko")
        return FamilyWithCharacter(QFontDatabase::Korean, U'\uB9E4');
    if (code == u"zh") {
        const QString name = language.Name().toLower();
        if (name == u"zh-cn")
            return FamilyWithCharacter(QFontDatabase::SimplifiedChinese, U'\u5B9E');
        if (name == u"zh-tw")
            return FamilyWithCharacter(QFontDatabase::TraditionalChinese, U'\u5BE6');
        return {};
    }
    return family;
}

QString EditFrame::GetCurrentFontFamily(const QString& family) {
    // Before start-up has chosen a language, texts are shown in English.
    if (!Service::CultureService.IsSet())
        return family;
    return GetCurrentFontFamily(family, Service::CultureService->LanguageCulture());
}

} // namespace Korvid
