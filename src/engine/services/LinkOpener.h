#pragma once
#include <string>
#include <vector>

namespace Engine::Services {

// Opens addresses outside the game (the browser, the file viewer) and answers whether another application is
// installed. Only http, https and file addresses are ever handed on; anything else is logged and refused.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Checks the address, then hands it on; false when it was refused or could not be handed on. Whether the
    // target opened is not observed.
    bool Open(const std::string& address);
    // Whether the application with that identifier is installed; any failure counts as not installed.
    virtual bool IsAppInstalled(const std::string& /*applicationId*/) const { return false; }

    // The opener in use; the null one (which opens nothing) unless another was installed.
    static LinkOpener& Current();
    // Installs an opener (null: back to the null one). The caller keeps it alive while it is installed.
    static void Install(LinkOpener* opener);

protected:
    // Hands a checked address on.
    virtual bool Launch(const std::string& address) = 0;
};

// An http, https or file address of printable characters without quotes, spaces, backslashes or any character a
// shell or a desktop launcher would treat specially.
bool IsOpenableAddress(const std::string& address);

// Opens nothing; headless runs and tests.
class NullLinkOpener : public LinkOpener {
protected:
    bool Launch(const std::string&) override { return true; }
};

// Keeps every address it was asked to open, in order; tests.
class RecordingLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool installed = false;
    bool IsAppInstalled(const std::string&) const override { return installed; }

protected:
    bool Launch(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }
};

} // namespace Engine::Services
