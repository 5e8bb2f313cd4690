/*
 * Lets a test watch file work step by step and break it at a chosen step, while the steps that do
 * not fail really happen on disk. Each operation goes through note first and then on to the real
 * object. Opened and temporary files are wrapped too and report to the same owner, so a single
 * numbering runs through folder calls, reads and writes alike. The wrappers hold a plain reference
 * to their FaultyFileSystem, which must therefore outlive them.
 */
#pragma once

#include "platform/file_system.h"

#include <cerrno>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

// The system's file system, noting every call by name and failing the chosen ones with an
// I/O error before they do anything.
class FaultyFileSystem : public FileSystem {
public:
    // The calls made so far, in their order.
    std::vector<std::string> calls;
    // Places in calls, counted from 0, of the calls that fail.
    std::set<std::size_t> failing;
    // Runs before each call, given its name.
    std::function<void(const std::string&)> before_call;

    std::unique_ptr<ReadableFile> open_for_reading(const std::filesystem::path& file) override
    {
        note("open_for_reading");
        auto opened = real_.open_for_reading(file);
        // A null from the real open is passed on as null and not wrapped, so the caller sees the
        // same answer as without this class.
        return opened ? std::make_unique<Readable>(*this, std::move(opened)) : nullptr;
    }
    std::unique_ptr<TemporaryFile> create_temporary(
        const std::filesystem::path& folder, std::string_view name_start, std::string_view name_end) override
    {
        note("create_temporary");
        return std::make_unique<Temporary>(*this, real_.create_temporary(folder, name_start, name_end));
    }
    void link(const std::filesystem::path& existing, const std::filesystem::path& new_name) override
    {
        note("link");
        real_.link(existing, new_name);
    }
    void remove(const std::filesystem::path& file) override
    {
        note("remove");
        real_.remove(file);
    }
    std::vector<std::string> names_in(const std::filesystem::path& folder) override
    {
        note("names_in");
        return real_.names_in(folder);
    }
    bool remove_if_stale(const std::filesystem::path& temporary) override
    {
        note("remove_if_stale");
        return real_.remove_if_stale(temporary);
    }
    void sync_folder(const std::filesystem::path& folder) override
    {
        note("sync_folder");
        real_.sync_folder(folder);
    }

private:
    class Readable : public ReadableFile {
    public:
        Readable(FaultyFileSystem& owner, std::unique_ptr<ReadableFile> real) : owner_(owner), real_(std::move(real)) {}
        // The comma runs note first and then returns the real answer; when note throws, the real
        // call is never reached.
        bool is_regular() override { return owner_.note("is_regular"), real_->is_regular(); }
        FileStamp stamp() override { return owner_.note("stamp"), real_->stamp(); }
        std::size_t read(char* buffer, std::size_t size) override
        {
            owner_.note("read");
            return real_->read(buffer, size);
        }

    private:
        FaultyFileSystem& owner_;
        std::unique_ptr<ReadableFile> real_;
    };

    class Temporary : public TemporaryFile {
    public:
        Temporary(FaultyFileSystem& owner, std::unique_ptr<TemporaryFile> real) : owner_(owner), real_(std::move(real)) {}
        // Not noted, so asking for the path takes no place in calls and cannot be made to fail.
        const std::filesystem::path& path() const override { return real_->path(); }
        void write(std::string_view piece) override
        {
            owner_.note("write");
            real_->write(piece);
        }
        void flush_to_disk() override
        {
            owner_.note("flush_to_disk");
            real_->flush_to_disk();
        }
        // Noted under a name of its own, so calls shows whether a temporary file or an opened one
        // was asked.
        FileStamp stamp() override { return owner_.note("temporary stamp"), real_->stamp(); }
        void replace(const std::filesystem::path& target) override
        {
            owner_.note("replace");
            real_->replace(target);
        }

    private:
        FaultyFileSystem& owner_;
        std::unique_ptr<TemporaryFile> real_;
    };

    // Records, then runs the hook, then fails, in that order. The hook may therefore still add the
    // current place to failing. It must leave calls alone, since it is handed a reference into
    // that vector and the place is worked out from its size afterwards.
    void note(const char* name)
    {
        calls.emplace_back(name);
        if (before_call)
            before_call(calls.back());
        // A failed call keeps its place. With failing holding 2, the third call throws, and a
        // repeat of it is noted at place 3 and goes through.
        if (failing.count(calls.size() - 1))
            throw std::system_error(EIO, std::generic_category());
    }

    FileSystem& real_ = system_file_system();
};
