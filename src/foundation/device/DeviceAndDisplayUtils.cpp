#include "foundation/device/DeviceAndDisplayUtils.h"

#include "framework/contracts/Conversion.h"
#include "framework/errors/Exception.h"

#include <QCryptographicHash>

namespace Korvid::DeviceAndDisplayUtils {

namespace {

QString DescribeInstallId(QUuid installId, const QString& salt, bool addClearText) {
    if (installId.isNull())
        return u"install Id missing"_s;
    const QString id = installId.toString(QUuid::WithoutBraces);
    QByteArray ascii;
    for (const QChar character : id + salt)
        ascii.append(character.unicode() < 128 ? character.toLatin1() : '?');
    const QString hash = Conversion::ToHexString(QCryptographicHash::hash(ascii, QCryptographicHash::Sha512));
    return addClearText ? id + u" / "_s + hash : hash;
}

QString NameOfIdiom(FormFactor idiom) {
    return idiom == FormFactor::Desktop ? u"Desktop"_s : idiom == FormFactor::Tablet ? u"Tablet"_s : u"Phone"_s;
}

} // namespace

ValueMap GetDeviceInfosAsDictionary(const IDeviceConfiguration& device, const DeviceFacts& facts, QUuid installId,
                                    const QString& salt, bool addClearTextInstallId) {
    ValueMap infos;
    const auto add = [&infos](const QString& key, const Value& value) {
        if (!infos.TryAdd(key, value.ToString()))
            throw ArgumentException(Format("The device information has the key '{}' twice.", key));
    };
    for (const auto& [key, text] : device.DeviceScreenInfo())
        add(key, text);
    add("QABCapable", device.IsQuickActionBarAvailableForCurrentScreenSize());
    add("SplitViewCapable", device.ScreenSizeIsMoreThan600DpOrDeviceIsDesktop());
    add("ScreenRotation", device.IsOrientationLandscape() ? "Landscape" : "Portrait");
    add("Manufacturer", facts.Manufacturer);
    add("Model", facts.Model);
    add("Name", facts.Name);
    add("VersionString", facts.VersionString);
    add("Platform", facts.Platform);
    add("DeviceType", facts.DeviceType);
    add("Idiom", NameOfIdiom(device.Idiom()));
    add("InstallId", DescribeInstallId(installId, salt, addClearTextInstallId));
    return infos;
}

} // namespace Korvid::DeviceAndDisplayUtils
