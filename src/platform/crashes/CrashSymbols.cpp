#include "platform/crashes/CrashSymbols.h"

#include <QDateTime>
#include <QFileInfo>

#include <boost/core/demangle.hpp>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace Korvid::CrashSymbols {
namespace {

const Dwfl_Callbacks Callbacks = {.find_elf = dwfl_linux_proc_find_elf,
                                  .find_debuginfo = dwfl_standard_find_debuginfo,
                                  .section_address = nullptr,
                                  .debuginfo_path = nullptr};

struct DwflDeleter {
    void operator()(Dwfl* dwfl) const { dwfl_end(dwfl); }
};

std::unique_ptr<Dwfl, DwflDeleter> Report(const QByteArray& memoryMap) {
    std::unique_ptr<Dwfl, DwflDeleter> dwfl(dwfl_begin(&Callbacks));
    if (!dwfl || memoryMap.isEmpty())
        return dwfl;
    QByteArray copy = memoryMap;
    FILE* stream = fmemopen(copy.data(), copy.size(), "r");
    if (!stream)
        return dwfl;
    dwfl_report_begin(dwfl.get());
    dwfl_linux_proc_maps_report(dwfl.get(), stream);
    dwfl_report_end(dwfl.get(), nullptr, nullptr);
    std::fclose(stream);
    return dwfl;
}

QString Hex(quintptr value) {
    return u"0x"_s + QString::number(value, 16);
}

/// "file.cpp:42". Our compiler writes no address ranges table, which the quick lookup needs, so without one each
/// compilation unit is asked in turn.
std::optional<QString> SourceLine(Dwfl_Module* module, Dwarf_Addr address) {
    int line = 0;
    if (Dwfl_Line* source = dwfl_module_getsrc(module, address))
        if (const char* file = dwfl_lineinfo(source, nullptr, &line, nullptr, nullptr, nullptr))
            return QString::fromUtf8(file) + u':' + QString::number(line);
    Dwarf_Addr bias = 0;
    for (Dwarf_Die* unit = dwfl_module_nextcu(module, nullptr, &bias); unit;
         unit = dwfl_module_nextcu(module, unit, &bias)) {
        if (dwarf_haspc(unit, address - bias) <= 0)
            continue;
        Dwarf_Line* source = dwarf_getsrc_die(unit, address - bias);
        const char* file = source ? dwarf_linesrc(source, nullptr, nullptr) : nullptr;
        if (!file || dwarf_lineno(source, &line) != 0)
            return std::nullopt;
        return QString::fromUtf8(file) + u':' + QString::number(line);
    }
    return std::nullopt;
}

QString DescribeFrame(Dwfl* dwfl, quintptr frame, bool isReturnAddress, qint64 crashTime) {
    QString text = Hex(frame);
    // A return address points after its call, which may be the first instruction of the next line or function.
    const Dwarf_Addr address = isReturnAddress && frame > 0 ? frame - 1 : frame;
    Dwfl_Module* module = dwfl ? dwfl_addrmodule(dwfl, address) : nullptr;
    Dwarf_Addr start = 0;
    const char* name =
        module ? dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr, nullptr, nullptr) : nullptr;
    if (!name)
        return text;
    const QFileInfo file(QString::fromUtf8(name));
    const QString place = file.fileName() + u'+' + Hex(frame - start);
    // A module replaced since, as by an update, would lend the frame the names of other code.
    if (file.lastModified().toSecsSinceEpoch() > crashTime)
        return text + u" ("_s + place + u", changed since the crash)"_s;
    if (const char* symbol = dwfl_module_addrname(module, address))
        text += u" in "_s + QString::fromStdString(boost::core::demangle(symbol));
    if (const auto line = SourceLine(module, address))
        text += u" at "_s + *line;
    return text + u" ("_s + place + u')';
}

} // namespace

QStringList Describe(const std::vector<quintptr>& frames, const QByteArray& memoryMap, qint64 crashTime) {
    const auto dwfl = Report(memoryMap);
    QStringList lines;
    for (std::size_t index = 0; index < frames.size(); ++index)
        lines.append(u'#' + QString::number(index) + u' ' +
                     DescribeFrame(dwfl.get(), frames[index], index > 0, crashTime));
    return lines;
}

} // namespace Korvid::CrashSymbols
