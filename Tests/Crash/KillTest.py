#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments and checks that every restart finds its data.

Usage: KillTest.py GAME [--kills N] [--seed S] [--folder DIR] [--max-behind SECONDS], with a display of at least
1024 pixels' height.

The game plays in its window on its own data folder: random taps on the field open crates and merge dragons, some
rounds buy a gem pack through the shop and the store's dialog, and some claim an achievement's gems. Each round ends
in a SIGKILL at a random moment, in one of four phases:

  play      while the player taps, at any frame
  save      after SIGTERM, while the game writes everything before it quits
  purchase  once the player agreed to pay, while the store, the grant and the confirmation are written
  claim     once the player tapped an achievement's reward, while the claim and its gems are written

The last three kills follow the first write of the quit, the purchase or the claim, seen as a change of the
database's journal, by a random spell of up to five milliseconds.

After each kill, a copy of the database files is inspected, and then the game is started again on the same folder.
A round passes when
  - the saved game decodes, has the current version, and is not older than any record seen while the game ran;
  - the saved game is at most --max-behind seconds behind the kill. The measure is the kill moment minus the first
    moment that the saved record was seen in the store, so time in which nothing changed counts as lost too;
  - the restarted game loads without a warning about its data, and carries on from the saved record;
  - the restarted game has had every purchase confirmed, and shows exactly the gems of every purchase that the store
    recorded and of every claim in the saved game: a purchase cut short by a kill is delivered again and paid once,
    and a claim is kept with its gems or not at all.
The play never spends gems, and nothing else in it gives any, so the gem count is exact.
"""

import argparse
import csv
import datetime
import json
import os
import random
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

# The record is written on every 60th frame in which it has changed, so within about a second; the rest is slack for
# a machine so loaded that its frames come late.
MAX_BEHIND = 2.5
START_LIMIT = 30

# Points of the portrait window, as fractions of its width and height.
TITLE_TAP = (0.5, 0.5)  # the title takes a tap anywhere, and this is the middle of the field
GEM_SHOP = (0.918, 0.040)
PACKS = [(0.289, 0.617), (0.711, 0.617)]
BUY = (0.685, 0.667)
# Below the doubler's button at the top right, whose offer would spend gems.
FIELD = ((0.08, 0.92), (0.24, 0.78))
MENU = (0.820, 0.867)
ACHIEVEMENTS = (0.5, 0.444)
# The reward buttons of the five rows that the list shows at first, and a drag that shows later rows.
CLAIMS = [(0.756, y) for y in (0.260, 0.385, 0.510, 0.635, 0.760)]
LIST_DRAG = ((0.5, 0.82), (0.5, 0.21))
ACHIEVEMENT_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../_Game/Resources/achievement_configs.csv")

LOAD_WARNINGS = ["failed to", "cannot be used", "damaged", "Exeception"]


def grant_of(product_id):
    """The game's rule for its gem packs."""
    if "gem" not in product_id:
        return 0
    return 60 if "1" in product_id else 200


def achievement_gems():
    """The gems of each achievement, in the order of the saved game's lists."""
    with open(ACHIEVEMENT_TABLE, newline="") as table:
        return [int(row["RewardRuby"]) for row in csv.DictReader(table) if row["Achievement"] and row["Active"] != "0"]


def claimed_gems(record, rewards):
    return sum(gems for gems, claimed in zip(rewards, record.get("arrAchievementClaimed", [])) if claimed)


def local_ms(moment):
    """The game's time stamps count milliseconds of local wall-clock time."""
    offset = datetime.datetime.fromtimestamp(moment).astimezone().utcoffset().total_seconds()
    return int((moment + offset) * 1000)


def first_record(achievements):
    """A game past its tutorial, with crates coming every five seconds, and every achievement done but unclaimed."""
    rest = [0] * 20
    return {
        "version": 2, "arrCows": [3, 3, 2, 2] + rest, "arrStatictisCows": [9, 9, 9, 9] + rest,
        "arrBuyCows": [3, 3, 3, 3] + rest, "arrUpgrades": [0, 8, 0, 0], "pendingPets": 2, "coin": 100000.0,
        "mergesDone": 20, "purchasedCount": 12, "arrAchievementDone": [True] * achievements,
        "arrAchievementClaimed": [False] * achievements,
    }


class Store:
    """Reads the game's database without taking part in its writes."""

    def __init__(self, folder):
        self.file = os.path.join(folder, "storage.db")

    def snapshot(self):
        """A copy of the files as a restart would find them, read as the game's records."""
        with tempfile.TemporaryDirectory() as copy:
            for suffix in ["", "-wal", "-shm"]:
                if os.path.exists(self.file + suffix):
                    shutil.copy(self.file + suffix, os.path.join(copy, "storage.db" + suffix))
            connection = sqlite3.connect(os.path.join(copy, "storage.db"))
            try:
                return read_records(connection)
            finally:
                connection.close()

    def journal(self):
        try:
            state = os.stat(self.file + "-wal")
            return state.st_size, state.st_mtime_ns
        except FileNotFoundError:
            return None

    def await_write(self, journal, spell, limit=5.0):
        """Returns a spell after the journal changes, or after the limit."""
        end = time.time() + limit
        while self.journal() == journal and time.time() < end:
            pass
        end = time.time() + spell
        while time.time() < end:
            pass

    def open_live(self):
        return sqlite3.connect(f"file:{self.file}?mode=ro", uri=True, timeout=1)


def read_records(connection):
    if connection.execute("PRAGMA quick_check").fetchone()[0] != "ok":
        raise AssertionError("the database is damaged")
    tables = {row[0] for row in connection.execute("SELECT name FROM sqlite_master WHERE type = 'table'")}
    record = None
    if "preferences" in tables:
        row = connection.execute("SELECT value FROM preferences WHERE key = 'GameData'").fetchone()
        record = row[0] if row else None
    transactions = []
    if "service_records" in tables:
        for (body,) in connection.execute("SELECT body FROM service_records WHERE kind = 'transaction'"):
            transactions.append(json.loads(body))
    return record, transactions


class Game:
    def __init__(self, binary, folder):
        self.binary = binary
        self.folder = folder
        self.process = None
        self.everywhere = os.sched_getaffinity(0)
        self.window = None
        self.size = None

    def start(self):
        self.log_start = os.path.getsize(self.log_file()) if os.path.exists(self.log_file()) else 0
        self.process = subprocess.Popen([self.binary, "--data-dir", self.folder], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid),
                                "--name", "Kessor Dragons"], capture_output=True, text=True, timeout=START_LIMIT)
        self.window = found.stdout.split()[0]
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window], capture_output=True,
                                  text=True, check=True).stdout
        values = dict(line.split("=") for line in geometry.split())
        self.size = (int(values["WIDTH"]), int(values["HEIGHT"]))

    def log_file(self):
        return os.path.join(self.folder, "log.txt")

    def new_log(self):
        with open(self.log_file(), errors="replace") as log:
            log.seek(self.log_start)
            return log.read()

    def point(self, at):
        return [str(int(at[0] * self.size[0])), str(int(at[1] * self.size[1]))]

    def drag(self, start, end):
        path = [(start[0] + (end[0] - start[0]) * step / 4, start[1] + (end[1] - start[1]) * step / 4)
                for step in range(1, 5)]
        moves = [word for at in path for word in ["mousemove", "--window", self.window, *self.point(at), "sleep", "0.05"]]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, *self.point(start), "mousedown", "1", *moves,
                        "mouseup", "1"], stderr=subprocess.DEVNULL, check=False)

    def tap(self, at, wait=True):
        tapping = subprocess.Popen(["xdotool", "mousemove", "--window", self.window, *self.point(at), "click", "1"],
                                   stderr=subprocess.DEVNULL)
        if wait:
            tapping.wait()

    def watch_closely(self, chooser):
        """Gives this process and the game's main thread a processor each until the kill, and the journal's state."""
        if len(self.everywhere) > 1:
            mine, its = chooser.sample(sorted(self.everywhere), 2)
            os.sched_setaffinity(0, {mine})
            os.sched_setaffinity(self.process.pid, {its})
        return Store(self.folder).journal()

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        moment = time.time()
        self.process.wait()
        os.sched_setaffinity(0, self.everywhere)
        return moment


class Watcher:
    """Polls the saved game while the process runs, noting when each new record first appeared."""

    def __init__(self, store):
        self.store = store
        self.connection = None
        self.seen = {}
        self.latest = None

    def poll(self):
        try:
            if self.connection is None:
                self.connection = self.store.open_live()
            row = self.connection.execute("SELECT value FROM preferences WHERE key = 'GameData'").fetchone()
        except sqlite3.Error:
            return
        if row and row[0] not in self.seen:
            self.seen[row[0]] = time.time()
            self.latest = row[0]

    def wait(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            self.poll()
            time.sleep(0.02)

    def close(self):
        if self.connection is not None:
            self.connection.close()
            self.connection = None


def fail(round_number, problem):
    raise AssertionError(f"round {round_number}: {problem}")


def run(binary, kills, seed, folder, max_behind):
    chooser = random.Random(seed)
    store = Store(folder)
    rewards = achievement_gems()
    os.makedirs(folder, exist_ok=True)
    setup = sqlite3.connect(store.file)
    setup.execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)")
    setup.execute("INSERT INTO preferences VALUES ('GameData', ?)", [json.dumps(first_record(len(rewards)))])
    setup.commit()
    setup.close()

    results = []
    paid = 0  # gems of the purchases that the store had confirmed at the last kill
    cut_short = {}  # purchases unconfirmed at a kill, which the restart delivers again
    claims = {"kept": 0, "not made": 0}  # claims in flight at a kill
    stored = json.dumps(first_record(len(rewards)))
    game = Game(binary, folder)
    try:
        for number in range(1, kills + 1):
            watcher = Watcher(store)
            game.start()
            # The title waits for a tap; the game is playing once it saves its record.
            deadline = time.time() + START_LIMIT
            while watcher.latest is None or watcher.latest == stored:
                if time.time() > deadline:
                    game.kill()
                    fail(number, "the game did not start playing")
                game.tap(TITLE_TAP)
                watcher.wait(0.5)
            log = game.new_log()
            for warning in LOAD_WARNINGS:
                if warning in log:
                    fail(number, f"the restart warned about its data: {log}")
            restored, before = json.loads(watcher.latest), json.loads(stored)
            if restored["lastCollectCoinTimeMS"] < before.get("lastCollectCoinTimeMS", 0) or any(
                    now < then for now, then in zip(restored["arrStatictisCows"], before["arrStatictisCows"])):
                fail(number, "the restarted game did not carry on from the saved one")
            # A purchase that the store delivers again at the start is settled, and the record saved, by then.
            watcher.wait(1.5)
            _, transactions = store.snapshot()
            playing = json.loads(watcher.latest)
            owed = sum(grant_of(t["productId"]) for t in transactions) + claimed_gems(playing, rewards)
            if any(not t["confirmed"] for t in transactions):
                fail(number, "a purchase delivered again at the start was not confirmed")
            if playing["gem"] != owed:
                fail(number, f"the game shows {playing['gem']} gems, where {owed} were paid for or claimed")

            unclaimed = not all(playing.get("arrAchievementClaimed", []))
            phase = chooser.choice(["play", "play", "save", "purchase"] + (["claim"] if unclaimed else []))
            end = time.time() + chooser.uniform(0.5, 3.0)
            while time.time() < end:
                game.tap((chooser.uniform(*FIELD[0]), chooser.uniform(*FIELD[1])))
                watcher.wait(chooser.uniform(0.02, 0.2))
            # All the writes of a purchase take some fifty microseconds, and those of a quit a few milliseconds. Those
            # kills follow the first of the writes, which shows as a change of the journal, by a random spell, while
            # this process watches the journal from a processor of its own.
            spell = chooser.choice([0, chooser.uniform(0, 0.0001), chooser.uniform(0, 0.005)])
            if phase == "save":
                journal = game.watch_closely(chooser)
                game.process.send_signal(signal.SIGTERM)
                store.await_write(journal, spell)
            elif phase == "purchase":
                game.tap(GEM_SHOP)
                watcher.wait(0.6)
                game.tap(chooser.choice(PACKS))
                watcher.wait(0.6)
                known = {t["id"] for t in store.snapshot()[1]}
                journal = game.watch_closely(chooser)
                game.tap(BUY, wait=False)
                store.await_write(journal, spell)
            elif phase == "claim":
                game.tap(MENU)
                watcher.wait(0.6)
                game.tap(ACHIEVEMENTS)
                watcher.wait(0.6)
                if chooser.random() < 0.5:
                    game.drag(*LIST_DRAG)
                    watcher.wait(1.0)
                journal = game.watch_closely(chooser)
                game.tap(chooser.choice(CLAIMS), wait=False)
                # A reward that was claimed before writes nothing.
                store.await_write(journal, spell, limit=1.0)
            killed = game.kill()
            watcher.close()

            record, transactions = store.snapshot()
            if record is None:
                fail(number, "the saved game is gone")
            saved = json.loads(record)
            if saved.get("version") != 2:
                fail(number, "the saved game has another version")
            if watcher.latest and saved["lastCollectCoinTimeMS"] < json.loads(watcher.latest)["lastCollectCoinTimeMS"]:
                fail(number, "the saved game is older than one seen before the kill")
            behind = killed - watcher.seen.get(record, killed)
            credited = (local_ms(killed) - saved["lastCollectCoinTimeMS"]) / 1000
            if behind > max_behind:
                fail(number, f"the saved game is {behind:.2f} s behind the kill in {phase}")
            paid = sum(grant_of(t["productId"]) for t in transactions if t["confirmed"])
            for transaction in transactions:
                if not transaction["confirmed"]:
                    cut_short[transaction["id"]] = grant_of(transaction["productId"])
            if phase == "purchase":
                new = [t for t in transactions if t["id"] not in known]
                moment = "after the purchase" if new and new[0]["confirmed"] else "before the purchase"
                phase += ", cut short" if new and not new[0]["confirmed"] else f", {moment}"
            elif phase == "claim":
                kept = claimed_gems(saved, rewards) > claimed_gems(playing, rewards)
                claims["kept" if kept else "not made"] += 1
                phase += ", kept" if kept else ", not made"
            stored = record
            results.append((phase, behind, credited))
            print(f"kill {number:3}: {phase:29} {behind:5.2f} s behind the kill, income credited up to "
                  f"{credited:5.2f} s before it; {len(transactions)} purchases, {len(cut_short)} cut short, "
                  f"{paid} gems paid, {claimed_gems(saved, rewards)} claimed", flush=True)
    finally:
        if game.process and game.process.poll() is None:
            game.kill()

    confirmed = sum(1 for t in transactions if t["confirmed"])
    print(f"{len(results)} kills; {confirmed} purchases confirmed ({paid} gems), {len(cut_short)} cut short by a kill "
          f"and paid once at the restart; {claims['kept'] + claims['not made']} claims in flight, {claims['kept']} kept "
          f"with their gems and {claims['not made']} not made; nothing paid twice", flush=True)
    for phase in sorted({p for p, _, _ in results}):
        behind = [b for p, b, _ in results if p == phase]
        credited = [c for p, _, c in results if p == phase]
        print(f"  {phase:29} {len(behind):3} kills, behind by median {statistics.median(behind):.2f} s, "
              f"worst {max(behind):.2f} s; income credited up to at worst {max(credited):.2f} s before", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("--kills", type=int, default=3)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--folder")
    parser.add_argument("--max-behind", type=float, default=MAX_BEHIND)
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    print(f"seed {seed}", flush=True)
    with tempfile.TemporaryDirectory() as temporary:
        folder = options.folder or os.path.join(temporary, "data")
        try:
            run(options.game, options.kills, seed, folder, options.max_behind)
        except AssertionError as problem:
            print(f"FAILED: {problem}", flush=True)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
