#pragma once

#include <QList>
#include <QString>

#include <memory>

struct _xmlDoc;
struct _xmlNode;

namespace Korvid {

/// A signature area of a report: the id of its signature edit, the signer's name and the image, empty for none.
struct SignatureBox {
    QString Id;
    QString Caption;
    QString Image;
};

/// How a signature edit stands when the boxes are refreshed. `HasEdit` is false for an element of the step that is
/// no signature edit.
struct SignatureBoxState {
    QString Id;
    bool HasEdit = false;
    QString Image;
    bool IsInvalid = false;
};

/// A report that a wizard's script wrote, wrapped into the page that the report step shows: the report's body in a
/// page element with a content element, a box in each signature area, the font faces, the styles and the script that
/// opens the pad. Record data is only ever put into the tree as text and attribute values, never parsed. Any thread,
/// one at a time.
class HtmlReportDocument {
public:
    /// Throws JsApiInvalidUsageException when the report has no html or no body element. Of several areas for one
    /// box only the first gets it; areas that name no box stay as the report wrote them. A report without a title of
    /// its own gets `title`, by which a screen reader names the document.
    static std::unique_ptr<HtmlReportDocument> Assemble(const QString& html, const QList<SignatureBox>& boxes,
                                                        const QString& title = {});
    ~HtmlReportDocument();

    /// Shows each edit's image, or else the invitation to sign, and marks the areas of invalid edits, in place.
    void Refresh(const QList<SignatureBoxState>& states);
    /// The whole page, in standards mode.
    QString ToHtml() const;

    /// The page's fixed parts, for those who show the same page without a step.
    static const QString& FontStyle();
    static const QString& ReportStyle();
    static const QString& ReportScript();

private:
    explicit HtmlReportDocument(_xmlDoc* document);

    struct FreeDocument {
        void operator()(_xmlDoc* document) const;
    };

    std::unique_ptr<_xmlDoc, FreeDocument> document_;
};

} // namespace Korvid
