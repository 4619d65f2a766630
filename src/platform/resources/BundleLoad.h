#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/GzipInflater.h"
#include "platform/resources/TarArchive.h"

namespace engine {

class WebRequest;

// Loads a package, a gzip-compressed tar archive, from the bundle cache, or from its address
// when the cache has no copy of that version: the download is inflated as it arrives, checked
// against the CRC of the archive (a CRC of 0 skips the check), read, and kept in the cache.
// Completes over frames; while downloading, its progress follows the download, and a failed
// load keeps the progress it reached.
class BundleLoad : public AsyncOperation {
public:
    static std::shared_ptr<BundleLoad> LoadFromCacheOrDownload(std::string url, int version,
                                                               std::uint32_t crc);

    const std::string& url() const { return url_; }
    // Why the load failed; empty on success.
    const std::string& error() const { return error_; }
    // The loaded package; null on failure.
    std::shared_ptr<const AssetBundle> assetBundle() const { return bundle_; }

    // A package never inflates beyond this.
    static constexpr std::size_t kMaxArchiveBytes = std::size_t{512} << 20;

private:
    BundleLoad(std::string url, int version, std::uint32_t crc);
    static void Download(const std::shared_ptr<BundleLoad>& self);
    void Downloaded(const WebRequest& request);
    // Opens the cached copy of this version; false when there is none that reads (a damaged
    // copy is dropped), so that the package is downloaded.
    bool OpenCached();
    // Reads the downloaded archive and keeps it in the cache.
    void OpenDownloaded(const std::string& archive);
    void Opened(std::vector<TarArchive::Entry> files);
    void Fail(std::string error);

    std::string url_;
    int version_;
    std::uint32_t crc_;
    GzipInflater inflater_{kMaxArchiveBytes};
    std::string error_;
    std::shared_ptr<const AssetBundle> bundle_;
};

}  // namespace engine
