#include "app/command_line.h"

#include <getopt.h>

#include <array>
#include <string_view>

#include "core/version.h"

namespace fw::app {

namespace {

// The toolkit's own options, which it takes out of the arguments it is
// given; they are passed to it and nowhere else, with one dash or two.
constexpr std::array<std::string_view, 12> kToolkitOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "style", "stylesheet", "session", "display", "name"};
constexpr std::array<std::string_view, 5> kToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

LaunchRequest misused(std::string message) {
    LaunchRequest r;
    r.launch = Launch::Misused;
    r.message = "formwright: " + std::move(message) + "\n";
    return r;
}

// Moves the toolkit's options out of `args` into `toolkit`, in the form the
// toolkit reads ("-style" "Fusion"). Nothing after "--" is an option.
// Returns the message when one of them lacks its value.
std::string takeToolkitOptions(std::vector<std::string>& args, std::vector<std::string>& toolkit) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            rest.insert(rest.end(), args.begin() + std::ptrdiff_t(i), args.end());
            break;
        }
        std::string_view name = a;
        if (name.size() < 2 || name[0] != '-') {
            rest.push_back(a);
            continue;
        }
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (isOneOf(bare, kToolkitOptionsWithValue)) {
            toolkit.push_back("-" + std::string(bare));
            if (equals != std::string_view::npos) {
                toolkit.emplace_back(name.substr(equals + 1));
            } else if (i + 1 < args.size()) {
                toolkit.push_back(args[++i]);
            } else {
                return "option '" + a + "' needs a value";
            }
        } else if (equals == std::string_view::npos && isOneOf(bare, kToolkitFlags)) {
            toolkit.push_back("-" + std::string(bare));
        } else {
            rest.push_back(a);
        }
    }
    args = std::move(rest);
    return {};
}

enum Option : int { Dump = 1000, Resave, New };

// The argument that holds an unknown option letter, as the user wrote it:
// "-dash.kx" rather than "-d".
std::string wordOfLetter(const std::vector<std::string>& args, char letter) {
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a.size() > 1 && a[0] == '-' && a[1] != '-' && a.find(letter, 1) != std::string::npos) return a;
    }
    return std::string("-") + letter;
}

std::string unknownOption(const std::string& word) {
    std::string message = "unknown option '" + word + "'";
    // The likeliest reason is a project whose name starts with a dash.
    if (word.size() > 3 && word.ends_with(".kx")) message += " (put \"--\" before a file name that starts with '-')";
    return message;
}

}  // namespace

LaunchRequest readCommandLine(const std::vector<std::string>& given) {
    std::vector<std::string> args = given;
    std::vector<std::string> toolkit;
    if (std::string wrong = takeToolkitOptions(args, toolkit); !wrong.empty()) return misused(wrong);

    // getopt_long reorders the array it is given; it works on copies.
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.emplace_back("formwright");
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    static const option kLongOptions[] = {
        {"help", no_argument, nullptr, 'h'},     {"version", no_argument, nullptr, 'v'},
        {"dump", no_argument, nullptr, Dump},    {"resave", no_argument, nullptr, Resave},
        {"new", no_argument, nullptr, New},      {"output", required_argument, nullptr, 'o'},
        {nullptr, 0, nullptr, 0},
    };
    bool help = false, version = false;
    std::string command, output, wrong;
    int outputs = 0;
    opterr = 0;
    optind = 0;  // start afresh: the parser keeps its place between calls
    for (;;) {
        int longIndex = -1;
        const int c = getopt_long(int(argv.size() - 1), argv.data(), ":hvo:", kLongOptions, &longIndex);
        if (c == -1) break;
        const std::string word = argv[std::size_t(optind) - 1];
        switch (c) {
            case 'h': help = true; break;
            case 'v': version = true; break;
            case Dump:
            case Resave:
            case New: {
                const std::string name = std::string("--") + kLongOptions[longIndex].name;
                if (command.empty()) command = name;
                else if (wrong.empty()) wrong = command + " and " + name + " cannot be given together";
                break;
            }
            case 'o':
                ++outputs;
                output = optarg;
                if (output.empty() && wrong.empty()) wrong = "-o needs a file name";
                break;
            case ':':
                if (wrong.empty()) wrong = (optopt == 'o' || longIndex >= 0 ? std::string("-o") : word) + " needs a file name";
                break;
            default:
                // An option of no kind known; a short one is named alone,
                // not with the letters written after it.
                if (wrong.empty()) wrong = unknownOption(optopt != 0 ? wordOfLetter(args, char(optopt)) : word);
                break;
        }
    }
    // The parser moved the file names behind the options in its array.
    const std::vector<std::string> operands(argv.begin() + optind, argv.end() - 1);

    LaunchRequest request;
    request.toolkitArguments = toolkit;
    const std::string forCommand = command.empty() ? std::string() : " for " + command;
    if (!wrong.empty() || outputs > 1) {
        LaunchRequest bad = misused(!wrong.empty() ? wrong + (wrong.starts_with("unknown option") ? forCommand : std::string())
                                                   : std::string("-o given twice"));
        // A project command's error is its one line, as scripts read it.
        bad.showUsage = command.empty();
        return bad;
    }

    // Help and the version are answered wherever they stand, once every
    // option was one the program knows ("-dash.kx" holds an "h").
    if (help) {
        request.launch = Launch::Help;
        return request;
    }
    if (version) {
        request.launch = Launch::Version;
        return request;
    }
    if (command.empty()) {
        if (outputs > 0) return misused("-o goes with --resave or --new");
        if (operands.size() > 1) return misused("unexpected argument '" + operands[1] + "'");
        if (!operands.empty()) {
            if (operands[0].empty()) return misused("an empty file name");
            request.projectFile = operands[0];
        }
        return request;
    }
    const bool wantsInput = command != "--new";
    auto commandMisused = [](std::string message) {
        LaunchRequest bad = misused(std::move(message));
        bad.showUsage = false;
        return bad;
    };
    if (command == "--dump" && outputs > 0) return commandMisused("unknown option '-o' for --dump");
    if (wantsInput && operands.empty()) return commandMisused(command + " needs a project file");
    const std::size_t inputs = wantsInput ? 1 : 0;
    if (operands.size() > inputs)
        return commandMisused("unexpected argument '" + operands[inputs] + "'" + forCommand);

    request.launch = Launch::ProjectCommand;
    request.commandArguments = {command};
    if (outputs > 0) request.commandArguments.insert(request.commandArguments.end(), {"-o", output});
    // After "--" a name that starts with a dash is still a name.
    if (wantsInput) request.commandArguments.insert(request.commandArguments.end(), {"--", operands[0]});
    return request;
}

std::string usageText() {
    return "Usage: formwright [FILE.kx]\n"
           "       formwright --dump FILE.kx\n"
           "       formwright --resave FILE.kx [-o OUT.kx]\n"
           "       formwright --new [-o OUT.kx]\n"
           "       formwright --version | --help\n"
           "\n"
           "  FILE.kx           a Korvex project to open\n"
           "  --dump            print the model of the opened project as JSON\n"
           "  --resave          open the project and save it again, to OUT.kx or back to FILE.kx\n"
           "  --new             make a new project from the template and write it to OUT.kx\n"
           "                    or to standard output\n"
           "  -o, --output=OUT.kx  the file --resave or --new writes\n"
           "  -v, --version     print the version and exit\n"
           "  -h, --help        print this help and exit\n"
           "  --                the arguments after it are file names, even those that start with '-'\n"
           "\n"
           "The toolkit's own options (-style NAME, -platform NAME, -reverse, ...) are passed on to it.\n"
           "Settings, templates and catalogs are those of the current folder.\n";
}

std::string versionLine() { return std::string(kVersionText) + "\n"; }

}  // namespace fw::app
