// SPDX-License-Identifier: MIT
#pragma once
// The maker's values and the link opener that hands a URL to the desktop shell.

#include "identity/identity.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace modGlobals {

inline constexpr QStringView ApplicationId = velmar::identity::ApplicationId;

// Everything the program says about its maker.
struct Maker {
    static constexpr QStringView Domain = velmar::identity::MakerDomain;
    static constexpr QStringView WebPage = velmar::identity::MakerWebPage;
    static constexpr QStringView WebAddress = velmar::identity::MakerWebAddress;
    static constexpr QStringView Email = velmar::identity::MakerEmail;
    static constexpr QStringView Name = velmar::identity::MakerName;
    // The About box's lines about the maker, in the user's language.
    static QString notice();
    static QString credit();
};

// Opens a URL or mailto link with the program the user's system associates with it.
// showMode is the shell's window-show command (1, a normal window) and matters on Windows
// only. Returns false, silently, when nothing could open the link.
bool OpenWebLink(const QString &target, int showMode);

// Whatever OpenWebLink hands links to. Tests put a stand-in here, so that no browser or mail
// program opens on any system; an empty opener gives the links back to the desktop shell.
using LinkOpener = std::function<bool(const QString &target, int showMode)>;
void SetLinkOpener(LinkOpener opener);

} // namespace modGlobals
