#pragma once
// The maker's values and the link opener that hands a URL to the desktop shell.

#include <QString>
#include <QStringView>

namespace modGlobals {

// The desktop's name for the program: its desktop entry and its icon files.
inline constexpr QStringView ApplicationId = u"example.ashgrove.Velmar";

// Everything the program says about its maker; the .example domain keeps every link
// away from real hosts.
struct Maker {
    static constexpr QStringView Domain = u"ashgrove.example";
    static constexpr QStringView WebPage = u"https://ashgrove.example/velmar/";
    static constexpr QStringView WebAddress = u"https://www.ashgrove.example/";
    static constexpr QStringView Email = u"velmar@ashgrove.example";
    static constexpr QStringView Notice = u"Freeware from Ashgrove.";
    static constexpr QStringView Credit = u"Written by the Ashgrove team.";
};

// Opens a URL or mailto link with the program the user's system associates with it.
// showMode is the shell's window-show command (1, a normal window) and matters on Windows
// only. Returns false, silently, when nothing could open the link.
bool OpenWebLink(const QString &target, int showMode);

} // namespace modGlobals
