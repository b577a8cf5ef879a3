// Runs a test as an unprivileged user. Root ignores file modes, so a test of
// an unreadable settings file or a read-only folder means nothing as root:
// started as root, the test copies its own executable into a private folder
// under the temporary folder (the build folder may be closed to others) and
// runs that copy as "nobody" (no supplementary groups), with HOME and the XDG
// folders inside that private folder, then removes it.
// MG_HARDENING_MAIN(TestClass) is QTEST_MAIN with that step in front.
#pragma once

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mgtest {

// True when file modes apply to this process.
inline bool modesApply() {
    return geteuid() != 0;
}

// As root: runs the test again as nobody and gives its exit code. Otherwise
// (or when nobody does not exist) nothing happens and the test runs here.
inline std::optional<int> runUnprivileged(int argc, char** argv) {
    if (geteuid() != 0)
        return std::nullopt;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
        std::fprintf(stderr, "no user nobody: running as root, mode tests will skip\n");
        return std::nullopt;
    }
    const uid_t uid = nobody->pw_uid;
    const group* nogroup = getgrnam("nogroup");
    const gid_t gid = nogroup ? nogroup->gr_gid : nobody->pw_gid;

    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "mg-unprivileged-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path copy = fs::path(folder) / fs::path(argv[0]).filename();
    std::error_code error;
    fs::copy_file("/proc/self/exe", copy, error);
    for (const char* sub : {"config", "cache", "runtime"})
        fs::create_directory(fs::path(folder) / sub, error);
    if (error) {
        std::fprintf(stderr, "cannot prepare %s: %s\n", folder.c_str(), error.message().c_str());
        fs::remove_all(folder, error);
        return 1;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (chown(entry.path().c_str(), uid, gid) != 0)
            std::perror("chown");
    if (chown(folder.c_str(), uid, gid) != 0 || chmod(folder.c_str(), 0700) != 0 ||
        chmod((folder + "/runtime").c_str(), 0700) != 0 || chmod(copy.c_str(), 0755) != 0) {
        std::perror("cannot hand the folder to nobody");
        fs::remove_all(folder, error);
        return 1;
    }

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (folder + "/runtime").c_str(), 1);
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
            std::perror("cannot become nobody");
            _exit(1);
        }
        std::vector<char*> args{const_cast<char*>(copy.c_str())};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(copy.c_str(), args.data());
        // A temporary folder mounted without execution: the original then,
        // which nobody can reach where the build folder is readable to all.
        std::error_code ignored;
        const std::string original = fs::read_symlink("/proc/self/exe", ignored).string();
        execv(original.c_str(), args.data());
        std::perror("execv");
        _exit(127);
    }
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;
    fs::remove_all(folder, error);
    if (!waited) {
        std::perror("cannot run the test as nobody");
        return 1;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace mgtest

#define MG_HARDENING_MAIN(TestObject)                                                              \
    int main(int argc, char** argv) {                                                              \
        if (const std::optional<int> code = mgtest::runUnprivileged(argc, argv))                   \
            return *code;                                                                          \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
