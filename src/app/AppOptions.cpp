/*
 * Turns the command line into an AppOptions, or into an error message and no options at all.
 * ParseAppOptions first walks the arguments, where its `value` and `number` helpers consume what
 * follows an option, and then checks the combined result, because options may come in any order
 * and depend on each other. ParseNumber does the conversion beneath it. For a repeated option such
 * as --seed the last value wins, whereas each --resource adds an entry to a list.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace eh {

namespace {

// Accepts the text only if the conversion uses all of it, so "12x" fails. `out` may already hold
// 12 by then, so callers must not use it after a false return.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        // strtod needs a terminated string, which a string_view does not promise, hence the copy.
        // Empty text has to be refused separately, because there `end` also points at the
        // terminator.
        const std::string s(text);
        const double v = std::strtod(s.c_str(), &end);
        if (s.empty() || *end != '\0') return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // from_chars takes no leading spaces or plus sign, reports a value too large for T as an
        // error, and refuses a minus sign when T is unsigned, as it is for --seed.
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && p == text.data() + text.size();
    }
}

}  // namespace

// The adjacent literals join into one static string, so the caller has nothing to free. The
// defaults quoted in it are plain text and must be kept in step by hand with those in AppOptions
// and the code that uses them.
const char* AppUsage() {
    return "usage: emberhold [options]\n"
           "  (no options)              play in a window\n"
           "  --headless                run without a window, as fast as the CPU allows\n"
           "  --frames N | --seconds S  how long a headless run lasts (simulated)\n"
           "  --dt SECONDS              the fixed frame step of a headless run (default 1/60)\n"
           "  --seed N                  make the run repeatable\n"
           "  --data-dir DIR            where the save database and the log live\n"
           "  --tutorial-done           a new game starts past the tutorial: the clock runs, every\n"
           "                            building shows, no tutorial reward\n"
           "  --content DIR             the authored data folder (default: the build's data/)\n"
           "  --script FILE             drive the hero from a script (see README)\n"
           "  --autoplay                the bot plays (headless): the tutorial, then building up the camp\n"
           "  --days N                  an autoplay run ends at the daybreak after the Nth night\n"
           "  --report FILE             write a JSON summary of the run at exit (every kind of run)\n"
           "  --timeline FILE           write the run's events and a line per day, one JSON line each\n"
           "  --screenshot FILE         write a PNG after --after-seconds S simulated seconds, then exit;\n"
           "                            steps like a headless run (--dt), so a seed and a script play the "
           "same\n"
           "  --showcase                every monster kind beside the hero at night: walking, biting, dead\n"
           "  --font FILE               the font for the game's texts\n"
           "  --size WxH                the window size (default 1280x720)\n"
           "  --check-data              validate every authored data file and exit\n"
           "  --stress siege            run the night-siege stress of the engine (default 1200 frames)\n"
           "  --agents N                how many monsters the stress runs (default 100)\n"
           "  --avoidance none|low|high how the stress's monsters keep clear of each other (default none)\n"
           "  --ad-channel NAME         the advertising channel: NONE, OPPO, VIVO, XIAOMI, HUAWEI, TOPON,\n"
           "                            P_233 (default: NONE headless or scripted, else the build's)\n"
           "  --balance-editor WORLD [--start-zone N [--resource R] --base B --coefficient C] [--write]\n"
           "                            number the world's zones from zone N and price zone k at\n"
           "                            B x C^k (rounded to 5); each --resource starts another preset;\n"
           "                            without --start-zone, run the world's own LocationBalanceEditor\n"
           "                            components; --write puts the prices into the world's files\n"
           "  --ad-test                 the channel test screen shows the native adverts (with --ad-channel)\n"
           "  --ad-outcome OUTCOME      what the simulated SDK does with adverts: complete, close_early,\n"
           "                            fail, never_load (default complete)\n"
           "\n"
           "how to play (in the window):\n"
           "  WASD or the arrow keys, or drag with the mouse or a finger   walk\n"
           "  walk up to trees, rocks and ore                              mine them\n"
           "  stand still on a building's marker                           open its panel; click it to pay\n"
           "  stand at a zone's price                                      pay it piece by piece\n"
           "  Q                                                            near attack\n"
           "  Escape                                                       close an open panel\n";
}

// Stops at the first fault with `error` filled. Index 0 is skipped because it holds the program
// name.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Advancing `i` here keeps the loop from reading the value as an option of its own. The
        // next argument is taken whatever it looks like, so a negative number reaches the parser
        // and the range checks below.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // Generic so that the type of `out` picks the branch of ParseNumber: --frames takes whole
        // numbers only, while --seconds also takes 2.5. The text stays in `v` for the error
        // message.
        auto number = [&](auto& out) {
            if (!value(v)) return false;
            if (!ParseNumber(v, out)) {
                error = std::string(a) + ": '" + std::string(v) + "' is not a number";
                return false;
            }
            return true;
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--check-data")
            o.checkData = true;
        else if (a == "--showcase")
            o.showcase = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames") {
            if (!number(o.frames)) return std::nullopt;
        } else if (a == "--seconds") {
            if (!number(o.seconds)) return std::nullopt;
        } else if (a == "--dt") {
            if (!number(o.dt)) return std::nullopt;
        } else if (a == "--after-seconds") {
            if (!number(o.afterSeconds)) return std::nullopt;
        } else if (a == "--seed") {
            // Parsed into a plain integer first, since the field is an optional. It stays empty
            // when --seed is absent, which keeps an explicit seed of 0 distinct from no seed.
            std::uint64_t s = 0;
            if (!number(s)) return std::nullopt;
            o.seed = s;
        } else if (a == "--tutorial-done") {
            o.tutorialDone = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--content") {
            if (!value(v)) return std::nullopt;
            o.contentDir = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--days") {
            if (!number(o.days)) return std::nullopt;
        } else if (a == "--report") {
            if (!value(v)) return std::nullopt;
            o.report = v;
        } else if (a == "--timeline") {
            if (!value(v)) return std::nullopt;
            o.timeline = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--font") {
            if (!value(v)) return std::nullopt;
            o.font = v;
        } else if (a == "--stress") {
            if (!value(v)) return std::nullopt;
            o.stress = v;
        } else if (a == "--agents") {
            if (!number(o.agents)) return std::nullopt;
        } else if (a == "--ad-channel") {
            if (!value(v)) return std::nullopt;
            o.adChannel = v;
        } else if (a == "--balance-editor") {
            if (!value(v)) return std::nullopt;
            o.balanceEditor = v;
        } else if (a == "--start-zone") {
            if (!number(o.startZone)) return std::nullopt;
        } else if (a == "--resource") {
            if (!value(v)) return std::nullopt;
            // Starts a preset with zero base and coefficient, which the check at the end refuses
            // unless later options fill them in.
            o.balancePresets.push_back({std::string(v), 0, 0.0f});
        } else if (a == "--base" || a == "--coefficient") {
            // Both options write to the latest preset. If none exists yet, one is made with the
            // default resource, so "--base 10 --coefficient 1.5 --resource Stone --base 20
            // --coefficient 2" gives a Wood preset and a Stone preset.
            if (o.balancePresets.empty()) o.balancePresets.push_back({});
            BalancePresetOption& preset = o.balancePresets.back();
            // The choice is between two calls rather than two variables because base is an int and
            // coefficient a float.
            if (a == "--base" ? !number(preset.base) : !number(preset.coefficient)) return std::nullopt;
        } else if (a == "--write") {
            o.writePrices = true;
        } else if (a == "--ad-test") {
            o.adTest = true;
        } else if (a == "--ad-outcome") {
            if (!value(v)) return std::nullopt;
            o.adOutcome = v;
        } else if (a == "--avoidance") {
            if (!value(v)) return std::nullopt;
            o.avoidance = v;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            // The tests rely on their order: the missing 'x' is ruled out before its position is
            // used. "720x" leaves an empty height and "720x1280x2" leaves trailing text, and both
            // fail to parse.
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64) {
                error = "--size wants WIDTHxHEIGHT, e.g. 720x1280";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
    }
    // From here on the checks concern the finished set of options, defaults included. A step above
    // zero is also what the division at the end relies on.
    if (o.dt <= 0.0f || o.dt > 1.0f) {
        error = "--dt must lie in (0, 1]";
        return std::nullopt;
    }
    if (o.days < 0) {
        error = "--days must not be negative";
        return std::nullopt;
    }
    // Checked after the loop so that the two are refused together whichever comes first.
    if (o.autoplay && !o.script.empty()) {
        error = "--autoplay and --script each drive the hero; give one";
        return std::nullopt;
    }
    if (o.frames < 0 || o.seconds < 0) {
        error = "--frames and --seconds must not be negative";
        return std::nullopt;
    }
    if (!o.stress.empty() && o.stress != "siege") {
        error = "unknown stress scenario '" + o.stress + "' (there is: siege)";
        return std::nullopt;
    }
    if (o.avoidance != "none" && o.avoidance != "low" && o.avoidance != "high") {
        error = "--avoidance wants none, low or high";
        return std::nullopt;
    }
    if (o.agents < 1) {
        error = "--agents must be at least 1";
        return std::nullopt;
    }
    if (!o.balanceEditor.empty()) {
        // A start zone below 0, the default, counts as not given. Presets and a start zone must
        // come together; with neither, the editor option passes on its own.
        if (o.startZone < 0 && !o.balancePresets.empty()) {
            error = "--balance-editor needs --start-zone N for its --base and --coefficient";
            return std::nullopt;
        }
        if (o.startZone >= 0 && o.balancePresets.empty()) {
            error = "--balance-editor needs --base B --coefficient C";
            return std::nullopt;
        }
        // The negated comparison also turns away NaN, which strtod can produce and which a test
        // for <= 0 would let through.
        for (const BalancePresetOption& preset : o.balancePresets)
            if (preset.base <= 0 || !(preset.coefficient > 0.0f)) {
                error = "--base and --coefficient must be above 0 for every --resource";
                return std::nullopt;
            }
    }
    // An explicit --frames takes precedence over --seconds. Adding 0.5 rounds to the nearest
    // frame: the float nearest 1/60 is slightly too large, so 10 s comes to just under 600 steps
    // and plain truncation would give 599.
    if (o.frames == 0 && o.seconds > 0) o.frames = static_cast<int>(o.seconds / o.dt + 0.5);
    return o;
}

}  // namespace eh
