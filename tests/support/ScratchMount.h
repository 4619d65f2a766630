#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// A file system mounted on a folder for one test, unmounted when the object goes. Mounting takes
// root (CAP_SYS_ADMIN): where it is not allowed, Mounted() is false and Problem() says why, for a
// GTEST_SKIP.
class ScratchMount {
public:
    // A tmpfs of `kilobytes` on `folder`, which exists.
    static ScratchMount Tmpfs(const std::filesystem::path& folder, int kilobytes);
    // `source` seen through `folder` (which exists) by a read-only bind mount: nobody, root
    // included, writes through it, while `source` itself stays writable.
    static ScratchMount ReadOnlyView(const std::filesystem::path& source,
                                     const std::filesystem::path& folder);

    ScratchMount(ScratchMount&& other) noexcept;
    ScratchMount& operator=(ScratchMount&&) = delete;
    ~ScratchMount();

    bool Mounted() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // Fills the mounted file system with one file until about `kilobytes` are left free.
    void FillLeaving(int kilobytes) const;

private:
    explicit ScratchMount(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void Fail(const std::string& step);

    std::filesystem::path folder_;
    std::string problem_;
    bool mounted_ = false;  // this object unmounts the folder when it goes
};

}  // namespace testing_support
