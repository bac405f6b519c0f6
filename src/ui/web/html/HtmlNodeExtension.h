#pragma once

#include <QString>

struct _xmlNode;

/// Edits a document that libxml2's HTML parser has read.
namespace Korvid::HtmlNodeExtension {

/// An inline style with one declaration set. Malformed declarations are dropped.
QString AddOrUpdateCssStyleKeyValue(const QString& style, const QString& name, const QString& value);

/// Sets one declaration in the element's "style" attribute.
void AddOrUpdateCssValue(_xmlNode& element, const QString& name, const QString& value);

/// Puts `element` in the place of the first child of the same name, which is freed, or else after the last child.
/// The parent then owns it.
void AddOrReplaceNode(_xmlNode& parent, _xmlNode& element);

} // namespace Korvid::HtmlNodeExtension
