/*
 * Keeps one replaceable clipboard pointer for the whole program and, while it is null, hands out a
 * memory clipboard built on first use.
 */
#include "engine/services/Clipboard.h"

namespace Engine::Services {

namespace {

Clipboard*& Installed()
{
    static Clipboard* clipboard = nullptr;
    return clipboard;
}

} // namespace

Clipboard& Clipboard::Current()
{
    static MemoryClipboard memory;
    Clipboard* clipboard = Installed();
    return clipboard ? *clipboard : memory;
}

void Clipboard::Install(Clipboard* clipboard) { Installed() = clipboard; }

} // namespace Engine::Services
