/*
 * Reads a skeleton with its atlas and keeps the result under both file names and the scale, so the
 * same pair at another scale is a separate entry. The atlas is parsed first because the skeleton
 * reader takes it as input.
 */
#include "engine/skeleton/SkeletonFiles.h"

#include <tuple>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/skeleton/FormatError.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Cache = std::map<std::tuple<std::string, std::string, float>, SkeletonFiles>;

SkeletonFiles read(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    const auto json = files::read(skeletonFile);
    const auto atlasText = files::read(atlasFile);
    if (!json || !atlasText) return {};

    // Follows the parsing from file to file, so that the log line below names the one that failed.
    const std::string* reading = &atlasFile;
    try {
        const Atlas atlas = readAtlas(*atlasText);
        reading = &skeletonFile;
        SkeletonFiles result{readSkeleton(*json, atlas, scale)};
        const auto folder = std::filesystem::path(atlasFile).parent_path();
        for (const std::string& page : atlas.pages) result.pages.push_back(folder / page);
        return result;
    } catch (const FormatError& error) {
        logLine("Cannot read %s: %s", reading->c_str(), error.what());
        return {};
    }
}

}  // namespace

const SkeletonFiles& SkeletonFiles::load(std::string_view skeletonFile, std::string_view atlasFile,
                                         float scale) {
    const auto [entry, isNew] =
        immortal<Cache>().try_emplace(Cache::key_type(skeletonFile, atlasFile, scale));
    // An empty result from `read` is stored as well, so a failed pair is not read again on the
    // next call.
    if (isNew) entry->second = std::apply(read, entry->first);
    return entry->second;
}

}  // namespace engine
