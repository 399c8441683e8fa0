/*
 * Keeps the save's rows in an SQLite database inside a folder that it locks against other users.
 * `lock` comes first, then `load`, which opens the database, moves a damaged one aside and falls
 * back to mere reading if writing is impossible. After that, changes go through `begin`, `put` and
 * `end` as one transaction, and `checkpoint` forces them to disk. SQLite results pass through
 * `noted`, which keeps the latest error text in `lastError_`.
 */
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Narrow.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";

// In WAL mode "normal" syncs only at checkpoints; a power cut may lose the last steps but never tears one.
// The value column has no type, so that each row keeps its own: integer, real, or "true" and "false".
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

// A plain error from our fixed statements means that the file holds some other table of that name.
bool meansDamage(int result) {
    // Other results, such as a full disk or a busy database, say nothing against the contents, so
    // the file stays in place.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

std::string_view textAt(sqlite3_stmt* row, int column) {
    // SQLite owns this text, and it lasts until the row is stepped or finalized, so callers must
    // copy or compare it before then.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? text : "";
}

std::optional<SaveFile::Value> valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        // `sqlite3_column_int` would keep just the low 32 bits of a larger number; as a double it
        // reaches `narrowToInt` with its magnitude intact.
        case SQLITE_INTEGER: return narrowToInt(sqlite3_column_double(row, column));
        case SQLITE_FLOAT: return narrowToFloat(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores it so.
        default: break;
    }
    const std::string_view text = textAt(row, column);
    if (text == "true" || text == "false") return text == "true";
    // Any other text or a blob is no value of ours, and `readRows` passes over such a row.
    return std::nullopt;
}

void bindValue(sqlite3_stmt* statement, int index, SaveFile::Value value) {
    if (const int* whole = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *whole);
    } else if (const float* real = std::get_if<float>(&value)) {
        // Every float fits a double exactly, so it comes back unchanged.
        sqlite3_bind_double(statement, index, static_cast<double>(*real));
    } else {
        sqlite3_bind_text(statement, index, std::get<bool>(value) ? "true" : "false", -1, SQLITE_STATIC);
    }
}

// These three characters have a meaning of their own in a URI: `/a#1/save.db` becomes
// `file:/a%231/save.db?immutable=1`. The `immutable` option makes SQLite do without locks, which a
// read-only disk may not allow.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        switch (c) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3F"; break;
            case '#': uri += "%23"; break;
            default: uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void SaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)) {}

SaveFile::~SaveFile() {
    // The database is closed while the folder is still locked, so no other process can open it in
    // between.
    disconnect();
    if (folderLock_ >= 0) ::close(folderLock_);
}

bool SaveFile::lock() {
    // A folder that cannot be made or locked is not in use either; writing will fail and say why.
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    // `O_CLOEXEC` keeps a program started from here from inheriting the descriptor, and with it
    // the lock.
    folderLock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // False only when somebody else holds the lock. It belongs to this opening of the folder, so a
    // second `SaveFile` in the same process is kept out too.
    return folderLock_ < 0 || flock(folderLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

SaveFile::Contents SaveFile::load() {
    Contents contents;
    int result = openForWriting(contents.rows);
    if (meansDamage(result)) {
        contents.wasDamaged = true;
        disconnect();
        // With the old files out of the way, the second attempt creates an empty database.
        if (moveAside()) result = openForWriting(contents.rows);
    }
    if (result != SQLITE_OK) {
        // A full or read-only disk: the game can still go on from where it was.
        const std::string reason = lastError_;
        disconnect();
        // Rows from a damaged file are not used, and a failed read may have left some behind, so
        // both cases end with none.
        if (contents.wasDamaged || openForReading(contents.rows) != SQLITE_OK) contents.rows.clear();
        disconnect();
        // The attempt to read may have overwritten the message, but what matters to the caller is
        // why writing failed.
        lastError_ = reason;
    }
    return contents;
}

int SaveFile::openForWriting(Rows& rows) {
    if (int error = connect(folder_ / kFileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return error;

    // Closing a damaged database must leave it, and its log, as they were found.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite opens files lazily, so a bad one shows up here at the earliest. The check comes
    // before the set-up so that nothing is written into a damaged file.
    if (int error = checkIntegrity()) return error;
    if (int error = noted(sqlite3_exec(database_.get(), kSetUp, nullptr, nullptr, nullptr))) return error;
    if (int error = readRows(rows)) return error;
    // The contents have proved readable, so closing may again fold the log into the database.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Taking the write lock at once makes a busy database fail here and not halfway through the
    // rows. The statements are prepared last because the insert needs the table to exist.
    if (int error = prepare("BEGIN IMMEDIATE", begin_)) return error;
    if (int error = prepare("COMMIT", commit_)) return error;
    return prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", put_);
}

int SaveFile::openForReading(Rows& rows) {
    if (int error = connect(immutableUri(folder_ / kFileName), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
        return error;
    }
    return readRows(rows);
}

int SaveFile::connect(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails, and that one has to be closed as
    // well.
    database_.reset(database);
    return noted(result);
}

int SaveFile::checkIntegrity() {
    Statement check;
    if (int error = prepare("PRAGMA integrity_check(1)", check)) return error;
    if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return noted(result);
    // The check gives the single row "ok" for a sound database and otherwise describes the first
    // problem.
    return noted(textAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT);
}

int SaveFile::readRows(Rows& rows) {
    // A second attempt must not add to the rows of a first one that broke off.
    rows.clear();
    Statement select;
    if (int error = prepare("SELECT key, value FROM entries", select)) return error;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (const auto value = valueAt(select.get(), 1)) rows.emplace_back(textAt(select.get(), 0), *value);
    }
    return noted(result);
}

int SaveFile::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return noted(result);
}

int SaveFile::noted(int result) {
    // `SQLITE_OK` is 0, so callers can test the result as a condition; the normal end of a
    // statement is mapped to it too.
    if (result == SQLITE_OK || result == SQLITE_DONE) return SQLITE_OK;
    lastError_ = (folder_ / kFileName).string() + ": " + sqlite3_errstr(result);
    return result;
}

bool SaveFile::run(const Statement& statement) {
    const int result = noted(sqlite3_step(statement.get()));
    // Without the reset the statement could not be bound again for the next row.
    sqlite3_reset(statement.get());
    return result == SQLITE_OK;
}

void SaveFile::disconnect() {
    // The statements go before the connection: `sqlite3_close_v2` keeps a database open until its
    // last statement is finalized, and `moveAside` needs the files released.
    begin_.reset();
    put_.reset();
    commit_.reset();
    database_.reset();
}

bool SaveFile::moveAside() {
    std::error_code error;
    fs::path target;
    int number = 1;
    // Takes the first free number, so earlier damaged saves are kept: with `damaged-1.db` present,
    // the next is `damaged-2.db`.
    do {
        target = folder_ / ("damaged-" + std::to_string(number++) + ".db");
    } while (fs::exists(target, error));

    // The database goes last: a log left behind without it would be taken for the new one's.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path from = (folder_ / kFileName).concat(suffix);
        // The log keeps its suffix, as in `damaged-1.db-wal`, so SQLite still finds it beside the
        // renamed database. Absent files are skipped.
        if (fs::exists(from, error)) fs::rename(from, fs::path(target).concat(suffix), error);
        if (error) return false;
    }
    logLine("The save is damaged (%s) and was moved to %s", lastError_.c_str(), target.c_str());
    return true;
}

void SaveFile::begin() {
    transactionSound_ = isWritable() && run(begin_);
}

void SaveFile::put(std::string_view key, Value value) {
    // After the first failure the remaining rows are skipped, and `end` undoes those already put.
    if (!transactionSound_) return;
    // The key is bound without a copy, which suffices because `run` uses it before this call
    // returns.
    sqlite3_bind_text(put_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bindValue(put_.get(), 2, value);
    transactionSound_ = run(put_);
}

bool SaveFile::end() {
    if (transactionSound_ && run(commit_)) return true;
    // A transaction left open would make the next `BEGIN` fail. The result is ignored, so
    // `lastError_` keeps the original cause and a rollback with nothing to undo does no harm.
    if (isWritable()) sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SaveFile::checkpoint() {
    if (!isWritable()) return false;
    // Copies the log into the database, syncs it and cuts the log to zero length.
    const int result =
        sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Somebody who is looking at the database only postpones it.
    return result == SQLITE_BUSY || noted(result) == SQLITE_OK;
}

}  // namespace engine
