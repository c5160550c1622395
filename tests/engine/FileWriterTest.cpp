// The writer that keeps the disk away from the frames: in order, whole, told on the game's thread, and done
// by the exit.
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/files/PlayWrites.h"
#include "engine/files/UserDefaults.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

#include <atomic>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kovra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Writer : public EngineTest {
protected:
    Writer() { writer.setDeterministic(false); }
    // The fault goes first, because it uses this fixture's counters and would slow the last jobs.
    // Then finish() gives the answers still due while the members they write to are alive, and the
    // writer, shared by all tests, gets its usual mode back.
    ~Writer() override {
        Files::setWriteFault({});
        writer.finish();
        writer.setDeterministic(true);
    }

    // Every write as slow as a sync beside another program that writes.
    void slowDown(std::chrono::milliseconds each) {
        Files::setWriteFault([this, each](Files::WriteStep step) {
            if (step == Files::WriteStep::Create) ++begun;
            if (step == Files::WriteStep::Sync) std::this_thread::sleep_for(each);
            return false;
        });
    }

    FileWriter::Done answer(std::string name) {
        // The thread is noted when the job is asked for, so an answer given on the writer's own
        // thread would fail the check.
        return [this, name, thread = std::this_thread::get_id()](bool done) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            answers.push_back(name + (done ? "" : " failed"));
        };
    }

    UserDefaults reopened() const {
        UserDefaults store;
        store.open(folder.path());
        return store;
    }

    FileWriter& writer = FileWriter::instance();
    TempDir folder;
    std::vector<std::string> answers;
    std::atomic<int> begun = 0;
};

TEST_F(Writer, JobsAreDoneAndAnsweredInTheOrderAskedAndANewerCopyTakesTheOlderOnesPlace) {
    std::atomic<bool> held = true;
    // The first job stops at its create step until held is cleared, so the others have to queue up
    // behind it.
    Files::setWriteFault([&](Files::WriteStep step) {
        if (step == Files::WriteStep::Create && begun++ == 0)
            while (held) std::this_thread::sleep_for(1ms);
        return false;
    });
    const std::string a = folder.path() + "a", b = folder.path() + "b", gone = folder.write("gone", "");
    writer.write(folder.path() + "first", "1", answer("first"));
    writer.write(a, "older", answer("a"));
    writer.remove(gone, answer("removed"));
    writer.write(
        b, [] { return std::optional<std::string>("made"); }, answer("b"));
    writer.write(a, "newer", answer("a again"));
    writer.then(answer("then"));
    writer.write(folder.path() + "nowhere/c", "c", answer("c"));
    tick();
    EXPECT_TRUE(answers.empty()) << "nothing is answered before it is done";

    held = false;
    EXPECT_TRUE(writer.finish());
    // The older copy of a gives up its place but not its answer: both answers for a come where the
    // newer copy was asked for, after b. The last job fails for want of its folder, and finish()
    // still returns true.
    EXPECT_THAT(answers, ElementsAre("first", "removed", "b", "a", "a again", "then", "c failed"));
    // Counted are first, b, the newer a and c, whose create step is reached though its write
    // fails.
    EXPECT_EQ(begun, 4) << "the older copy of a was never written";
    EXPECT_EQ(Files::read(a), "newer");
    EXPECT_EQ(Files::read(b), "made");
    EXPECT_FALSE(Files::exists(gone));
}

TEST_F(Writer, WhileWritesAreSlowAStreamOfChangesCostsNoTimeAndEndsWithTheNewestOnDisk) {
    slowDown(300ms);
    UserDefaults store = reopened();
    const auto start = std::chrono::steady_clock::now();
    for (int star = 1; star <= 40; ++star) {
        store.setInt("star", star);
        store.flush();
        tick();
    }
    // Forty flushes and ticks together take less than one delayed sync, so none of them can have
    // waited for the disk.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_EQ(store.getInt("star"), 40) << "in memory at once";

    EXPECT_TRUE(writer.finish());
    EXPECT_EQ(reopened().getInt("star"), 40);
    // One write is under way while later copies replace each other in the queue; without that
    // there would be 40.
    EXPECT_LE(begun, 3);
}

TEST_F(Writer, TheExitWritesEverythingThatWasHandedOverAndAnswersIt) {
    slowDown(300ms);
    const std::string replaced = folder.write("replaced", "old picture");
    // The picture goes before the slot that names it, and the old picture is removed last, so a
    // stop between two jobs leaves no slot naming an unwritten picture.
    writer.write(folder.path() + "photo", "picture", answer("photo"));
    UserDefaults store = reopened();
    store.setString("photos1", "photo");
    store.flush(answer("slot"));
    writer.remove(replaced, answer("removed"));
    EXPECT_TRUE(answers.empty());

    director().reset();
    EXPECT_THAT(answers, ElementsAre("photo", "slot", "removed"));
    EXPECT_FALSE(writer.isBusy());
    EXPECT_EQ(Files::read(folder.path() + "photo"), "picture");
    EXPECT_EQ(reopened().getString("photos1"), "photo");
    EXPECT_FALSE(Files::exists(replaced));
}

// Writes one store after another, each with every key at the same number, until it is killed.
// The guard of the play tests: what the game's thread writes while a scene is on show, and only that.
TEST_F(Writer, TheGamesOwnWritesWhileASceneIsOnShowAreRecordedByStepAndPath) {
    const std::string a = folder.path() + "a", b = folder.path() + "b";
    // The record is shared by the whole process, so it is emptied here and again at the end.
    PlayWrites::forget();
    PlayWrites::setSceneOnShow(false);
    Files::write(a, "before");
    PlayWrites::setSceneOnShow(true);
    Files::write(a, "1");
    Files::rename(a, b);
    Files::remove(b);
    {
        const PlayWrites::Allowed tool;
        Files::write(a, "a tool's own");
    }
    writer.write(b, "handed over");
    writer.finish();
    std::thread([&] { Files::write(a, "a worker's"); }).join();
    PlayWrites::setSceneOnShow(false);
    Files::write(a, "after");
    // A rename is listed under its new path.
    EXPECT_THAT(PlayWrites::soFar(), ElementsAre("write " + a, "rename " + b, "remove " + b));
    PlayWrites::forget();
}

// Runs only as the child process of the next test: the DISABLED_ prefix keeps it out of normal
// runs, and its loop ends only with the kill.
TEST(WriterKilled, DISABLED_KeepsWriting) {
    const char* folder = std::getenv("KOVRA_KILLED_STORE");
    ASSERT_TRUE(folder);
    UserDefaults store;
    store.open(folder);
    for (int generation = 1;; ++generation) {
        for (int key = 0; key < 2000; ++key) store.setInt(std::to_string(key), generation);
        store.flush();
        // No frames pass here, so the writer's answers are delivered by hand.
        FileWriter::instance().deliver();
    }
}

// A process that is killed at any moment of writing its store leaves the old store or the new one.
TEST(WriterKilled, LeavesAWholeStore) {
    const TempDir folder;
    const std::string path = folder.path() + UserDefaults::fileName;
    setenv("KOVRA_KILLED_STORE", folder.path().c_str(), true);
    char* const arguments[] = {const_cast<char*>("writer"),
                               const_cast<char*>("--gtest_filter=WriterKilled.DISABLED_KeepsWriting"),
                               const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
    int written = 0;
    // Each child starts on the store the last one left. The waits are twenty different ones from
    // 150 to 189 ms: kill 6 gives 42 % 40 = 2, so 152.
    for (int kill = 0; kill < 20; ++kill) {
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ), 0);
        // Long enough for the first stores to be written, and then at different moments of the next.
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + kill * 7 % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Read only after the child has been waited for, so it can no longer write. No file means
        // the kill came before the first store was in place.
        const std::optional<std::string> bytes = Files::readFromDisk(path);
        if (!bytes) continue;
        ++written;
        const Json root = Json::parse(*bytes);
        ASSERT_TRUE(root.isObject()) << "after kill " << kill;
        ASSERT_EQ(root.size(), 2000u) << "after kill " << kill;
        const int generation = root.at(0).asInt();
        // A whole store has one number throughout, so two different ones would be a mix of two
        // stores.
        for (const Json& entry : root) ASSERT_EQ(entry.asInt(), generation) << "after kill " << kill;
    }
    // Without this the test would pass even if no round had found a file.
    EXPECT_GT(written, 0);
}

} // namespace
} // namespace kovra
