// SPDX-FileCopyrightText: The Tallybox authors
// SPDX-License-Identifier: MIT
#include "cli/Prompt.h"

#include "cli/Completion.h"
#include "cli/FunctionHelp.h"
#include "cli/LineIO.h"
#include "cli/Options.h"
#include "engine/FigConstants.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <dlfcn.h>
#include <fcntl.h>
#include <histedit.h>
#include <new>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallybox::cli {

namespace {

constexpr int kHistoryLines = 1000;
constexpr const char* kGreeting = "Tallybox expression evaluator. Type an expression and press "
                                  "Enter; help shows the help, Ctrl+D ends.";

// libedit, loaded when a prompt starts rather than linked: a batch run would otherwise load
// it and the three libraries it needs, a good part of a short run's start-up.
struct EditLibrary
{
    decltype(&::history_init) history_init;
    decltype(&::history_end) history_end;
    decltype(&::history) history;
    decltype(&::el_init) el_init;
    decltype(&::el_end) el_end;
    decltype(&::el_set) el_set;
    decltype(&::el_get) el_get;
    decltype(&::el_gets) el_gets;
    decltype(&::el_line) el_line;
    decltype(&::el_deletestr) el_deletestr;
    decltype(&::el_insertstr) el_insertstr;
} edit;

template <typename F> bool Find(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

// False when the library or one of its functions is missing: the plain prompt then serves.
bool LoadEditLibrary()
{
    void* lib = ::dlopen(TALLYBOX_LIBEDIT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return false;
    EditLibrary e{};
    if (Find(lib, "history_init", e.history_init) && Find(lib, "history_end", e.history_end) &&
        Find(lib, "history", e.history) && Find(lib, "el_init", e.el_init) &&
        Find(lib, "el_end", e.el_end) && Find(lib, "el_set", e.el_set) &&
        Find(lib, "el_get", e.el_get) && Find(lib, "el_gets", e.el_gets) &&
        Find(lib, "el_line", e.el_line) && Find(lib, "el_deletestr", e.el_deletestr) &&
        Find(lib, "el_insertstr", e.el_insertstr)) {
        edit = e;
        return true;
    }
    ::dlclose(lib);
    return false;
}

// Set by Ctrl-C; a signal handler can reach nothing else.
std::atomic<bool> interrupted{false};

// What the editor's callbacks reach through libedit's client data.
struct PromptContext
{
    Session* session;
    sigset_t waitMask; // the signal mask while waiting for a key: Ctrl-C let through
};

extern "C" void OnInterrupt(int)
{
    interrupted.store(true);
}

// Choices under the line being typed, in rows of at most 79 columns.
void ShowChoices(const std::vector<std::string>& choices)
{
    std::string text = "\n";
    std::size_t column = 0;
    for (const std::string& c : choices) {
        if (column > 0 && column + 2 + c.size() > 79) {
            text += '\n';
            column = 0;
        }
        if (column > 0) {
            text += "  ";
            column += 2;
        }
        text += c;
        column += c.size();
    }
    Output(true).Line(text);
}

// Tab: runs inside el_gets, called from C, so nothing may escape it.
extern "C" unsigned char CompleteName(EditLine* el, int) noexcept
{
    void* data = nullptr;
    edit.el_get(el, EL_CLIENTDATA, &data);
    const LineInfo* li = edit.el_line(el);
    if (!data || !li)
        return CC_ERROR;
    try {
        const Session& session = *static_cast<const PromptContext*>(data)->session;
        const std::string_view before(li->buffer,
                                      static_cast<std::size_t>(li->cursor - li->buffer));
        const std::string_view word = WordBeforeCursor(before);
        const Completion c = Complete(word, session.VariableNames());
        if (!c.replacement.empty()) {
            edit.el_deletestr(el, static_cast<int>(word.size()));
            edit.el_insertstr(el, c.replacement.c_str());
            return CC_REFRESH;
        }
        if (c.choices.empty())
            return CC_ERROR;
        ShowChoices(c.choices);
        return CC_REDISPLAY;
    } catch (...) {
        return CC_ERROR;
    }
}

// The editor's key reader. Ctrl-C is blocked except while waiting here (ppoll lets it
// through atomically), so it can never slip in between a check and a read; it ends el_gets
// with -1.
extern "C" int ReadKey(EditLine* el, wchar_t* key) noexcept
{
    void* data = nullptr;
    edit.el_get(el, EL_CLIENTDATA, &data);
    const auto* ctx = static_cast<const PromptContext*>(data);
    std::mbstate_t state{};
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::ppoll(&input, 1, nullptr, &ctx->waitMask);
        if (interrupted.load()) {
            errno = EINTR;
            return -1;
        }
        if (ready < 0 && errno != EINTR)
            return -1;
        if (ready <= 0)
            continue;
        char byte;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n == 0)
            return 0;
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return -1;
        if (n < 0)
            continue;
        wchar_t wide;
        const std::size_t used = std::mbrtowc(&wide, &byte, 1, &state);
        if (used == static_cast<std::size_t>(-2))
            continue; // more bytes of one character to come
        if (used == static_cast<std::size_t>(-1)) {
            state = {};
            wide = static_cast<unsigned char>(byte);
        }
        *key = wide;
        return 1;
    }
}

// Ctrl-C read as a key (where the terminal does not turn it into SIGINT) ends the line too.
extern "C" unsigned char CancelLine(EditLine*, int) noexcept
{
    interrupted.store(true);
    return CC_NEWLINE;
}

extern "C" char* PromptText(EditLine*)
{
    static char prompt[] = "> ";
    return prompt;
}

// The history file: plain lines, oldest first. Each line is added to it as it is entered,
// so that closing the terminal loses nothing; a clean exit writes it anew, the last lines
// only. A file that cannot be read is ignored with one line on stderr, and then left as it is.
class HistoryFile
{
public:
    explicit HistoryFile(History* h)
        : h_(h)
        , path_(HistoryPath())
    {}
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;
    ~HistoryFile()
    {
        if (appendFd_ >= 0)
            ::close(appendFd_);
    }

    void Append(const std::string& line)
    {
        if (path_.empty() || !writable_ || appendFailed_)
            return;
        if (appendFd_ < 0) {
            MakeFolders(path_.substr(0, path_.rfind('/')));
            appendFd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        }
        const std::string text = line + "\n";
        if (appendFd_ < 0 ||
            ::write(appendFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            appendFailed_ = true; // said once; the clean exit tries again
            ReportError("cannot write " + path_ + ": " + std::strerror(errno));
        }
    }

    void Load()
    {
        if (path_.empty())
            return;
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            writable_ = errno == ENOENT;
            if (!writable_)
                ReportError("cannot read " + path_ + ": " + std::strerror(errno));
            return;
        }
        try {
            LineReader reader(fd);
            std::string line;
            HistEvent ev;
            for (LineReader::Got got; (got = reader.Next(line)) != LineReader::Got::End;)
                if (got == LineReader::Got::Line && !line.empty())
                    edit.history(h_, &ev, H_ENTER, line.c_str());
            writable_ = true;
        } catch (const IOFailure& f) {
            ReportError("cannot read " + path_ + ": " + std::strerror(f.error));
        }
        ::close(fd);
    }

    void Save()
    {
        if (path_.empty() || !writable_)
            return;
        if (appendFd_ >= 0) {
            ::close(appendFd_);
            appendFd_ = -1;
        }
        const std::string dir = path_.substr(0, path_.rfind('/'));
        MakeFolders(dir);
        const std::string temp = path_ + ".new";
        // What was typed is the user's own business: only they may read it.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "w");
        if (!f) {
            ReportError("cannot write " + path_ + ": " + std::strerror(errno));
            return;
        }
        HistEvent ev;
        // H_LAST is the oldest line; H_PREV walks toward the newest.
        for (int ok = edit.history(h_, &ev, H_LAST); ok != -1; ok = edit.history(h_, &ev, H_PREV))
            std::fprintf(f, "%s\n", ev.str);
        const bool written = std::ferror(f) == 0;
        if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path_.c_str()) != 0) {
            ReportError("cannot write " + path_ + ": " + std::strerror(errno));
            std::remove(temp.c_str());
        }
    }

private:
    static void MakeFolders(const std::string& dir)
    {
        for (std::size_t at = 1; at != std::string::npos;) {
            at = dir.find('/', at + 1);
            ::mkdir(dir.substr(0, at).c_str(), 0700);
        }
    }

    History* h_;
    std::string path_;
    bool writable_ = false;
    int appendFd_ = -1;
    bool appendFailed_ = false;
};

// Ctrl-C interrupts the read (or the evaluation) instead of ending the program.
void CatchInterrupt()
{
    struct sigaction sa = {};
    sa.sa_handler = OnInterrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: the read in progress returns
    sigaction(SIGINT, &sa, nullptr);
}

// What the prompt prints and needs for it.
struct PromptOutput
{
    Output& out;
    const OutputText& text;
    const Options& options;
    int status = kExitOk;

    // Prints what one line gave; false when the session ends.
    bool Show(const Session::Result& r)
    {
        if (!options.quiet)
            for (const std::string& name : r.unsetNames)
                out.Line("note: " + name + " is not set; read as the text \"" + name + "\"");
        switch (r.kind) {
        case Session::Result::Kind::Skipped:
            return true;
        case Session::Result::Kind::Value:
        case Session::Result::Kind::Said:
            out.Line(text.ToUtf8(r.text, false));
            return true;
        case Session::Result::Kind::Failed:
            out.Line("error: " + (r.utf8 ? r.text : text.ToUtf8(r.text, false)));
            status = kExitFailed;
            return true;
        case Session::Result::Kind::Help:
            ShowHelp(r.text);
            return true;
        case Session::Result::Kind::Quit:
            return false;
        }
        return true;
    }

    // "help": the usage; "help NAME": that built-in's entry.
    void ShowHelp(const std::string& name)
    {
        std::string shown = name.empty() ? Usage() : DescribeFunction(name).value_or("");
        if (shown.empty())
            shown = "no built-in function is called '" + name +
                    "'; the list: help with no name "
                    "shows the usage, tallybox-eval --functions lists them\n";
        shown.pop_back();
        out.Line(shown);
    }
};

// Without the line editor: a plain prompt.
int RunPlainPrompt(Session& session, PromptOutput& shown)
{
    Output& out = shown.out;
    LineReader reader(STDIN_FILENO);
    std::string line;
    for (;;) {
        if (const int failed = WriteNow("> "); failed != 0)
            return failed; // output is gone, as for an answer that cannot be written
        const LineReader::Got got = reader.Next(line);
        if (got == LineReader::Got::End)
            break;
        const Session::Result r =
            got == LineReader::Got::Line
                ? session.Run(line)
                : Session::Result{Session::Result::Kind::Failed, FigConstants::OutOfMemory};
        if (!shown.Show(r))
            return shown.status;
    }
    out.Line("");
    return shown.status;
}

// The editor's loop: a null line is Ctrl-D; Ctrl-C drops what was typed.
int RunEditor(EditLine* el, History* h, HistoryFile& file, Session& session, PromptOutput& shown,
              const sigset_t& runMask)
{
    Output& out = shown.out;
    HistEvent ev;
    sigset_t editMask; // Ctrl-C blocked, as the caller set it
    sigprocmask(SIG_SETMASK, nullptr, &editMask);
    for (;;) {
        interrupted.store(false);
        int count = 0;
        const char* input = edit.el_gets(el, &count);
        if (interrupted.load()) {
            out.Line("");
            continue;
        }
        if (!input || count <= 0) {
            out.Line("");
            return shown.status;
        }
        Session::Result r{Session::Result::Kind::Failed, FigConstants::OutOfMemory};
        try {
            std::string line(input);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            if (line.find_first_not_of(' ') != std::string::npos) {
                edit.history(h, &ev, H_ENTER, line.c_str());
                file.Append(line);
            }
            // Ctrl-C during the evaluation reaches the handler at once.
            sigprocmask(SIG_SETMASK, &runMask, nullptr);
            r = session.Run(line);
            sigprocmask(SIG_SETMASK, &editMask, nullptr);
        } catch (const std::bad_alloc&) {
            sigprocmask(SIG_SETMASK, &editMask, nullptr);
        }
        if (!shown.Show(r))
            return shown.status;
    }
}

} // namespace

std::string HistoryPath()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    if (state && state[0] == '/')
        base = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/state";
    else
        return {};
    return base + "/tallybox/eval_history";
}

int RunPrompt(Session& session, TccEvalObject& ev, const OutputText& text, const Options& options)
{
    // Ctrl-C during an evaluation makes it fail with the engine's "Evaluation cancelled".
    ev.CancelFlag = &interrupted;
    Output out(true);
    PromptOutput shown{out, text, options};
    out.Line(kGreeting);
    CatchInterrupt();
    // Should the editor fail to load or to start, a plain prompt still works.
    if (!LoadEditLibrary())
        return RunPlainPrompt(session, shown);
    History* h = edit.history_init();
    EditLine* el = h ? edit.el_init("tallybox-eval", stdin, stdout, stderr) : nullptr;
    if (!el) {
        if (h)
            edit.history_end(h);
        return RunPlainPrompt(session, shown);
    }

    HistEvent hev;
    edit.history(h, &hev, H_SETSIZE, kHistoryLines);
    edit.history(h, &hev, H_SETUNIQUE, 1);
    HistoryFile file(h);
    file.Load();

    // Ctrl-C stays blocked while editing, except inside ReadKey's wait.
    PromptContext ctx{&session, {}};
    sigset_t interrupt, runMask;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &runMask);
    ctx.waitMask = runMask;
    sigdelset(&ctx.waitMask, SIGINT);

    edit.el_set(el, EL_EDITOR, "emacs");
    edit.el_set(el, EL_SIGNAL, 0);
    edit.el_set(el, EL_PROMPT, PromptText);
    edit.el_set(el, EL_HIST, edit.history, h);
    edit.el_set(el, EL_CLIENTDATA, static_cast<void*>(&ctx));
    edit.el_set(el, EL_GETCFN, ReadKey);
    edit.el_set(el, EL_ADDFN, "tallybox-complete", "Complete a name", CompleteName);
    edit.el_set(el, EL_BIND, "^I", "tallybox-complete", nullptr);
    edit.el_set(el, EL_ADDFN, "tallybox-cancel", "Cancel the line", CancelLine);
    edit.el_set(el, EL_BIND, "^C", "tallybox-cancel", nullptr);

    int status = kExitOk;
    try {
        status = RunEditor(el, h, file, session, shown, runMask);
    } catch (...) {
        edit.el_end(el);
        file.Save();
        edit.history_end(h);
        throw;
    }
    edit.el_end(el);
    file.Save();
    edit.history_end(h);
    return status;
}

} // namespace tallybox::cli
