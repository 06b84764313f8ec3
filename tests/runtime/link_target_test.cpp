#include "runtime/link_target.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include "tests/support/case_name.h"
#include "tests/support/test_run.h"

namespace {

namespace fs = std::filesystem;

// Links in a row from "link0" on, each to the next, the last to "table.dat".
void make_chain(int links) {
  for (int i = 0; i < links; ++i) {
    const std::string next = i + 1 < links ? "link" + std::to_string(i + 1) : "table.dat";
    fs::create_symlink(next, "link" + std::to_string(i));
  }
}

struct LinkCase {
  const char* name;
  std::function<void()> lay_out;  // in the working folder, which holds "table.dat" and "sub/" already
  std::string followed;           // the name followed
  const char* path;               // where it leads, as a path from the working folder
  int error;                      // why it cannot be told where it leads, or 0
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class FollowLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(FollowLinks, LeadsToTheFileTheKernelWouldOpen) {
  const LinkCase& c = GetParam();
  const test_run::WorkingFolder folder;
  { std::ofstream("table.dat") << "old"; }
  fs::create_directory("sub");
  if (c.error == EACCES && ::geteuid() == 0) GTEST_SKIP() << "root searches every folder";
  c.lay_out();

  const LinkTarget got = follow_links(c.followed);
  fs::permissions("sub", fs::perms::owner_all, fs::perm_options::add);

  if (c.error != 0) {
    EXPECT_EQ(got.failure, std::strerror(c.error));
    return;
  }
  EXPECT_EQ(got.failure, "");
  EXPECT_EQ(fs::path(got.path).lexically_normal(), fs::path(c.path));
  // What the kernel opens through the name is the file found, where there is one.
  if (fs::exists(c.path)) {
    EXPECT_TRUE(fs::equivalent(got.path, c.followed));
  }
}

const LinkCase link_cases[] = {
    {"PlainFile", [] {}, "table.dat", "table.dat", 0},
    {"NoFile", [] {}, "gone.dat", "gone.dat", 0},
    {"Link", [] { fs::create_symlink("table.dat", "link.dat"); }, "link.dat", "table.dat", 0},
    {"RelativeLinkInAnotherFolder",
     [] {
       { std::ofstream("sub/table.dat") << "sub"; }
       fs::create_symlink("table.dat", "sub/link.dat");
     },
     "sub/link.dat", "sub/table.dat", 0},
    {"LinkUpAFolder", [] { fs::create_symlink("../table.dat", "sub/link.dat"); }, "sub/link.dat", "table.dat",
     0},
    {"ChainAcrossFolders",
     [] {
       fs::create_symlink("sub/second.dat", "first.dat");
       fs::create_symlink("../table.dat", "sub/second.dat");
     },
     "first.dat", "table.dat", 0},
    {"Dangling", [] { fs::create_symlink("sub/new.dat", "link.dat"); }, "link.dat", "sub/new.dat", 0},
    {"DanglingIntoAMissingFolder", [] { fs::create_symlink("none/new.dat", "link.dat"); }, "link.dat",
     "none/new.dat", 0},
    {"Loop",
     [] {
       fs::create_symlink("b.dat", "a.dat");
       fs::create_symlink("a.dat", "b.dat");
     },
     "a.dat", "", ELOOP},
    {"LinkToItself", [] { fs::create_symlink("self.dat", "self.dat"); }, "self.dat", "", ELOOP},
    // A name that cannot be looked at is no file to write: only a missing one is.
    {"ThroughAFile", [] {}, "table.dat/new.dat", "", ENOTDIR},
    {"LinkThroughAFile", [] { fs::create_symlink("table.dat/new.dat", "link.dat"); }, "link.dat", "", ENOTDIR},
    {"ThroughALoopOfFolders",
     [] {
       fs::create_symlink("b", "a");
       fs::create_symlink("a", "b");
     },
     "a/new.dat", "", ELOOP},
    {"NameTooLong", [] {}, std::string(300, 'n'), "", ENAMETOOLONG},
    {"LinkToANameTooLong", [] { fs::create_symlink(std::string(300, 'n'), "link.dat"); }, "link.dat", "",
     ENAMETOOLONG},
    {"FolderThatCannotBeSearched",
     [] { fs::permissions("sub", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace); },
     "sub/new.dat", "", EACCES},
};

INSTANTIATE_TEST_SUITE_P(Names, FollowLinks, ::testing::ValuesIn(link_cases), case_name);

// The folder's absolute path is only known once it is made.
TEST(FollowLinksAbsolute, AnAbsoluteTargetReplacesThePath) {
  const test_run::WorkingFolder folder;
  { std::ofstream("table.dat") << "old"; }
  fs::create_directory("sub");
  fs::create_symlink(fs::absolute("table.dat"), "sub/link.dat");
  EXPECT_EQ(follow_links("sub/link.dat").path, fs::absolute("table.dat").string());
}

// The bound is the kernel's own: a chain it still opens is followed, one it refuses is
// refused.
TEST(FollowLinksBound, AgreesWithTheKernel) {
  for (const int links : {40, 41}) {
    const test_run::WorkingFolder folder;
    { std::ofstream("table.dat") << "old"; }
    make_chain(links);
    const int fd = ::open("link0", O_RDONLY | O_CLOEXEC);
    const bool kernel_follows = fd >= 0;
    if (fd >= 0) ::close(fd);
    EXPECT_EQ(follow_links("link0").failure.empty(), kernel_follows) << links << " links";
  }
}

}  // namespace
