// Makes the files that an update server serves: a signed manifest of a resource folder and the files that differ
// from what clients already have. Also makes the key pair that signs them, and a client's installed manifest.

#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include "app/platform/UpdateManifest.h"
#include "app/platform/UpdatePackage.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Signing.h"

namespace ms {
namespace {

namespace fs = std::filesystem;

// An empty optional leaves its step out: without a base the whole resource folder is packed. The
// engine version is that of this build unless --engine overrides it.
struct MakeOptions {
    Path keyFile;
    Path res;
    std::optional<Path> base;
    std::string version;
    int engineVersion = kEngineVersion;
    std::optional<std::string> archive;
    std::optional<Path> replacementPicture;
    Path out;
};

// Has no engine version, because makeLocal always writes that of this build.
struct LocalOptions {
    std::string version;
    std::string url;
    std::string publicKey;
    Path out;
};

// Throws instead of returning nothing, so an unreadable file ends the command with a message from
// main rather than being left out of a package unnoticed.
std::string required(const Path& file) {
    auto bytes = readFile(file);
    if (!bytes) throw Error("cannot read {}", file.string());
    return *bytes;
}

// A failure stops the command at this file; those written before it stay on disk.
void write(const Path& file, std::string_view bytes) {
    if (!writeFile(file, bytes)) throw Error("cannot write {}", file.string());
}

/// Every file under the folder but the manifests, by its path relative to it.
std::map<std::string, std::string> filesUnder(const Path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Directories get no entry of their own, so an empty one leaves no trace in the result.
        if (!entry.is_regular_file()) continue;
        // Forward slashes on every platform: res/img/a.png under res becomes img/a.png.
        const std::string path = fs::relative(entry.path(), folder).generic_string();
        // Compares the whole relative path, so a file with the same name in a subfolder is kept.
        if (path == LocalManifest::kFile || path == RemoteManifest::kFile) continue;
        files[path] = required(entry.path());
    }
    return files;
}

void makeKeys(const Path& folder) {
    const SigningKeys keys = SigningKeys::generate();
    const Path secret = folder / "update.key";
    // The newline is for the text file only; makePackage trims it off before signing.
    write(secret, keys.secretKey + "\n");
    ::chmod(secret.c_str(), S_IRUSR | S_IWUSR);
    write(folder / "update.pub", keys.publicKey + "\n");
    fmt::print("{}\n", keys.publicKey);
}

void makePackage(const MakeOptions& options) {
    std::map<std::string, std::string> files = filesUnder(options.res);
    if (options.base) {
        // A file missing from the base reads as an empty optional, which equals no string, so new
        // files stay along with changed ones. If a.png is the same in both folders, b.png differs
        // and c.png is new, b.png and c.png remain. Files found only in the base are not looked
        // at.
        std::erase_if(files, [&](const auto& file) { return readFile(*options.base / file.first) == file.second; });
    }
    // The map is moved into the package, so files must not be used after this; the count printed
    // below comes from package.files.
    UpdatePackage package{options.version, options.engineVersion, std::move(files), options.archive};
    if (options.replacementPicture) package.replacementPicture = required(*options.replacementPicture);
    const std::string secretKey(trim(required(options.keyFile)));
    // The paths that build returns are relative, and each lands under the output folder.
    for (const auto& [path, bytes] : package.build(secretKey)) write(options.out / path, bytes);
    fmt::print("version {}: {} files\n", options.version, package.files.size());
}

void makeLocal(const LocalOptions& options) {
    // Doubled braces stand for single ones in a format string. The engine version has no quotes
    // because it is a JSON number.
    write(options.out, fmt::format(R"({{"version":"{}","engineVersion":{},"packageUrl":"{}","publicKey":"{}"}})",
                                   options.version, kEngineVersion, options.url, options.publicKey) +
                           "\n");
}

}  // namespace
}  // namespace ms

int main(int argc, char** argv) {
    // The parser keeps references to these and fills them while parsing, so they have to outlive
    // it.
    ms::MakeOptions make;
    ms::LocalOptions local;
    ms::Path keyFolder;
    CLI::App flags("Makes and signs the manifests of updates.", "update-manifest");
    // Exactly one subcommand has to be given, so just one of the three branches after parsing
    // runs.
    flags.require_subcommand(1);

    CLI::App* keys =
        flags.add_subcommand("keys", "Make a signing key pair: update.key (keep it secret) and update.pub");
    keys->add_option("folder", keyFolder)->required();

    CLI::App* package = flags.add_subcommand("make", "Sign a manifest of a resource folder and gather its files");
    package->add_option("--key", make.keyFile, "The secret key")->required();
    package->add_option("--res", make.res, "The resource folder of the new version")->required();
    package->add_option("--base", make.base, "Leave out what is the same in this folder, the version clients have");
    package->add_option("--version", make.version, "Such as 1.0.1")->required();
    package->add_option("--engine", make.engineVersion, "The client that the version needs");
    package->add_option("--archive", make.archive, "Carry the files in one zip archive of this name");
    package->add_option("--replacement-picture", make.replacementPicture,
                        "For a version that needs a new client: the picture that says where to get it");
    package->add_option("--out", make.out, "Where the update server's files go")->required();

    CLI::App* installed = flags.add_subcommand("local", "Write the manifest that a client is installed with");
    installed->add_option("--version", local.version)->required();
    installed->add_option("--url", local.url, "The update server's address, ending with /");
    installed->add_option("--public-key", local.publicKey);
    installed->add_option("--out", local.out)->required();

    CLI11_PARSE(flags, argc, argv);
    try {
        // A subcommand converts to true when it was named on the command line.
        if (*keys) ms::makeKeys(keyFolder);
        if (*package) ms::makePackage(make);
        if (*installed) ms::makeLocal(local);
        return 0;
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the public key or summary that a successful command
        // prints to stdout.
        fmt::print(stderr, "update-manifest: {}\n", error.what());
        return 1;
    }
}
