// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry hook of code built with -finstrument-functions: while counting is on, it keeps each
// call's callee and call site, as offsets into the program, for crossings.sh to look up.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "hooks.h"

namespace {

struct Call {
    std::uintptr_t callee;
    std::uintptr_t site;
};

bool counting = false;
std::vector<Call>* calls = nullptr;

std::uintptr_t offset(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info))
        return 0;
    return reinterpret_cast<std::uintptr_t>(address) -
           reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

} // namespace

extern "C" {

void __cyg_profile_func_enter(void* callee, void* site) {
    if (!counting)
        return;
    counting = false; // the vector's own calls are not counted
    // The site is a return address; one byte back lies inside the call.
    calls->push_back({offset(callee), offset(site) - 1});
    counting = true;
}

void __cyg_profile_func_exit(void*, void*) {}

} // extern "C"

void startCounting() {
    if (!calls)
        calls = new std::vector<Call>;
    calls->clear();
    counting = true;
}

void stopCounting(const char* path) {
    counting = false;
    std::FILE* out = std::fopen(path, "w");
    if (!out)
        return;
    for (const Call& call : *calls)
        std::fprintf(out, "0x%jx 0x%jx\n", static_cast<std::uintmax_t>(call.callee),
                     static_cast<std::uintmax_t>(call.site));
    std::fclose(out);
}
