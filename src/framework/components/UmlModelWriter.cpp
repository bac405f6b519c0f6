/*
 * Writes component registrations as a UML 2 model in XMI. `WriteUmlModel` first gathers the
 * namespaces and provided interfaces, then writes one package per namespace with its components,
 * and finally the interfaces themselves. Elements refer to each other by ids computed from type
 * names, so a component can point to an interface that is written later.
 */
#include "framework/components/UmlModelWriter.h"

#include "framework/contracts/Conversion.h"
#include "framework/support/TypeName.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

namespace Quillmark {

namespace {

const QString XmiNamespace = QStringLiteral("http://www.omg.org/spec/XMI/20131001");
const QString UmlNamespace = QStringLiteral("http://www.eclipse.org/uml2/5.0.0/UML");

// Depends on the name alone, so an element and the references to it agree without a lookup table,
// as long as both pass the same full name.
QString Id(const QString& name) {
    return Conversion::ToHexString(name.toUtf8());
}

QString NamespaceOf(const ComponentDescriptor& descriptor) {
    return TypeNamespace(*descriptor.Type);
}

// Compares the `type_info` objects, not their addresses, since one type may have several such
// objects across shared libraries.
bool Contains(const std::vector<const std::type_info*>& types, const std::type_info& type) {
    return std::ranges::any_of(types, [&](const auto* known) { return *known == type; });
}

// Takes the plain name and encodes it itself. The element stays open for attributes and children;
// the caller must end it.
void StartElement(QXmlStreamWriter& xml, const QString& element, const QString& umlType, const QString& id) {
    xml.writeStartElement(element);
    xml.writeAttribute(XmiNamespace, "type", "uml:" + umlType);
    xml.writeAttribute(XmiNamespace, "id", Id(id));
}

void WriteComponent(QXmlStreamWriter& xml, const ComponentDescriptor& descriptor,
                    const std::vector<const std::type_info*>& allInterfaces) {
    const QString component = FullTypeName(*descriptor.Type);
    StartElement(xml, "packagedElement", "Component", component);
    xml.writeAttribute("name", descriptor.Name);

    for (const auto* type : descriptor.GetProvidedInterfaces()) {
        const QString interface = FullTypeName(*type);
        StartElement(xml, "interfaceRealization", "InterfaceRealization", component + "-provides-" + interface);
        xml.writeAttribute("client", Id(component));
        xml.writeAttribute("supplier", Id(interface));
        xml.writeAttribute("contract", Id(interface));
        xml.writeEndElement();
    }
    for (const auto* type : descriptor.GetRequiredInterfaces()) {
        // An interface without a provider in this list, such as one found in a parent repository,
        // gets no element, so a dependency on it would point to nothing.
        if (!Contains(allInterfaces, *type))
            continue;
        const QString interface = FullTypeName(*type);
        StartElement(xml, "packagedElement", "Dependency", component + "-requires-" + interface);
        xml.writeAttribute("client", Id(component));
        xml.writeAttribute("supplier", Id(interface));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

// The interface list must be complete before the first component is written, because a component
// may require what a later one provides.
void WriteUmlModel(const std::deque<ComponentDescriptor>& descriptors, QIODevice& output) {
    QStringList namespaces;
    std::vector<const std::type_info*> interfaces;
    for (const auto& descriptor : descriptors) {
        namespaces.append(NamespaceOf(descriptor));
        for (const auto* type : descriptor.GetProvidedInterfaces()) {
            if (!Contains(interfaces, *type))
                interfaces.push_back(type);
        }
    }
    namespaces.removeDuplicates();

    QXmlStreamWriter xml(&output);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Namespaces written before the first element are declared on that element, here `Model`.
    xml.writeNamespace(XmiNamespace, "xmi");
    xml.writeNamespace(UmlNamespace, "uml");
    xml.writeStartElement(UmlNamespace, "Model");
    xml.writeAttribute(XmiNamespace, "version", "20131001");
    xml.writeAttribute(XmiNamespace, "id", "root");
    xml.writeAttribute("name", "Root");

    for (const QString& package : std::as_const(namespaces)) {
        StartElement(xml, "packagedElement", "Package", package);
        // The part after the last dot: `A.B.C` becomes `C`. Packages are written side by side, not
        // nested.
        xml.writeAttribute("name", package.section('.', -1));
        for (const auto& descriptor : descriptors) {
            if (NamespaceOf(descriptor) == package)
                WriteComponent(xml, descriptor, interfaces);
        }
        xml.writeEndElement();
    }
    for (const auto* interface : interfaces) {
        StartElement(xml, "packagedElement", "Interface", FullTypeName(*interface));
        xml.writeAttribute("name", ShortTypeName(*interface));
        xml.writeEndElement();
    }
    // Also closes the `Model` element, which is still open.
    xml.writeEndDocument();
}

} // namespace Quillmark
