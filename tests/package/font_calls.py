# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A gdb script: runs the game and watches every call into the font library's exported
# functions (named in FONT_FUNCTIONS), the thread that makes it, and the main thread's joins.
# It prints one line about the first call that does not come from the thread that loads the
# font configuration, then ends the game:
#   VERDICT first=FcXxx thread=main loader=ended|running|none joined=yes|no
import os

import gdb

state = {"loader": None, "join_entered": False, "verdict": None}


def lwp(thread):
    return thread.ptid[1]


def loader_alive():
    return any(lwp(t) == state["loader"] for t in gdb.selected_inferior().threads())


class FontCall(gdb.Breakpoint):
    def stop(self):
        thread = gdb.selected_thread()
        if state["verdict"]:
            return False
        if self.location == "FcInit" and thread.num != 1 and state["loader"] is None:
            state["loader"] = lwp(thread)  # the loader's one call
            return False
        if lwp(thread) == state["loader"]:
            return False
        loader = "none" if state["loader"] is None else ("running" if loader_alive() else "ended")
        state["verdict"] = "VERDICT first=%s thread=%s loader=%s joined=%s" % (
            self.location,
            "main" if thread.num == 1 else "other",
            loader,
            "yes" if state["join_entered"] and thread.num == 1 else "no",
        )
        return True


class Join(gdb.Breakpoint):
    def stop(self):
        if gdb.selected_thread().num == 1:
            state["join_entered"] = True
        return False


gdb.execute("set breakpoint pending on")
gdb.execute("set pagination off")
gdb.execute("set print thread-events off")
for name in os.environ["FONT_FUNCTIONS"].split():
    FontCall(name, internal=True)
Join("pthread_join", internal=True)
gdb.execute("run")
print(state["verdict"] or "VERDICT first=none")
gdb.execute("kill")
