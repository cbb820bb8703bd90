/*
 * Keeps the scheduled notifications in memory, mirrors them to a save file and hands out the ones
 * that fall due. The constructor loads the file and at once discards what came due in the
 * meantime. After that `Pump`, called with the time passed, takes the due ones, shows and signals
 * them, and then decides whether to write. Changes only start a timer, and the file follows about
 * a second later or, at the latest, in the destructor.
 */
#include "platform/native/LocalNotifications.h"

#include "backend/Decimal.h"
#include "platform/PlatformOptions.h"
#include "platform/storage/SaveFiles.h"

#include <algorithm>
#include <array>

namespace Tarvo {
namespace {

constexpr std::string_view FileName = "notifications.kesh";

/// The game reschedules in bursts; one write serves a burst.
constexpr float SecondsBeforeSaving = 1;

/// A notification is saved under its id as a list of texts: these fields, then the user info in pairs.
enum Field { FireDate, Repeat, HasAction, Title, Body, Ticker, SoundName, LargeIcon, AlertAction, FieldCount };

// The order here has to match `Field`, since `fromTexts` reads the texts back by index. A field
// added to one must be added to the other at the same place, before the user info.
std::vector<std::string> toTexts(const LocalNotification& n) {
    std::vector<std::string> texts{std::to_string(n.fireDate),
                                   std::to_string(int(n.repeat)),
                                   n.hasAction ? "1" : "0",
                                   n.title,
                                   n.body,
                                   n.ticker,
                                   n.sound,
                                   n.largeIcon,
                                   n.alertAction};
    for (const auto& [key, value] : n.userInfo)
        texts.insert(texts.end(), {key, value});
    return texts;
}

std::optional<LocalNotification> fromTexts(const std::string& id, const std::vector<std::string>& texts) {
    if (texts.size() < FieldCount)
        return std::nullopt;
    // A text that is no number becomes -1 and so fails the same test as a negative one. The upper
    // bound on `repeat` also keeps the later lookup in `periods` within its seven entries.
    const std::int64_t fireDate = ParseDecimal(texts[FireDate]).value_or(-1);
    const std::int64_t repeat = ParseDecimal(texts[Repeat]).value_or(-1);
    if (fireDate < 0 || repeat < 0 || repeat > int(NotificationRepeat::Year))
        return std::nullopt;
    // These follow the order of the struct's members, not that of `Field`: `hasAction` is saved
    // third but comes second to last here.
    LocalNotification notification{id,
                                   fireDate,
                                   NotificationRepeat(repeat),
                                   texts[Title],
                                   texts[Body],
                                   texts[Ticker],
                                   texts[SoundName],
                                   texts[LargeIcon],
                                   texts[HasAction] == "1",
                                   texts[AlertAction]};
    // A last key without a value is skipped: with 12 texts, 9 and 10 make a pair and 11 is left
    // over.
    for (std::size_t i = FieldCount; i + 1 < texts.size(); i += 2)
        notification.userInfo[texts[i]] = texts[i + 1];
    return notification;
}

/// Months and years are of their average length.
std::int64_t millisecondsBetween(NotificationRepeat repeat) {
    using namespace std::chrono;
    // Indexed by the enum's value, so the order must be the same. `None` gives 0, which `takeDue`
    // reads as "does not repeat". A month counts 2,629,746 seconds, so a monthly notification does
    // not keep to one day of the calendar.
    constexpr std::array<milliseconds, 7> periods{0ms, minutes(1), hours(1), days(1), weeks(1), months(1), years(1)};
    return periods.at(std::size_t(repeat)).count();
}

} // namespace

LocalNotifications::LocalNotifications(const PlatformOptions& options, SaveFiles& files)
    : options(options), files(files) {
    for (const auto& [id, value] : files.LoadAll(FileName))
        if (const auto* texts = std::get_if<std::vector<std::string>>(&value))
            if (auto notification = fromTexts(id, *texts))
                pending.push_back(std::move(*notification));
    // The result is dropped on purpose: what came due while the game was closed is not shown.
    // Repeating ones still move on to their next date, and any change is marked for saving.
    takeDue();
}

LocalNotifications::~LocalNotifications() {
    if (secondsUnsaved)
        save();
}

std::string LocalNotifications::Schedule(LocalNotification notification) {
    // `lastId` starts from 0 in each run while the file may bring ids from earlier ones, so taken
    // numbers are skipped. With "1" and "2" loaded, the first new id is "3". An id set by the
    // caller is overwritten.
    do
        notification.id = std::to_string(++lastId);
    while (std::ranges::count(pending, notification.id, &LocalNotification::id) > 0);
    markUnsaved();
    return pending.emplace_back(std::move(notification)).id;
}

void LocalNotifications::Cancel(std::string_view id) {
    // The lambda owns a copy of the id because the view may point into an entry of `Pending`,
    // whose strings move while entries are erased.
    if (std::erase_if(pending, [id = std::string(id)](const LocalNotification& n) { return n.id == id; }) > 0)
        markUnsaved();
}

void LocalNotifications::CancelAll() {
    pending.clear();
    markUnsaved();
}

void LocalNotifications::Pump(float unscaledDeltaSeconds) {
    // `takeDue` returns copies, so a listener may schedule or cancel during the loop. Without
    // `Alert` the due ones are used up all the same, neither shown nor signalled.
    for (const LocalNotification& notification : takeDue()) {
        if (!(registeredTypes & Alert))
            continue;
        if (options.showNotification)
            options.showNotification(notification.title, notification.body);
        delivered.CallGuarded(notification);
    }
    if (secondsUnsaved)
        *secondsUnsaved += unscaledDeltaSeconds;
    // An empty optional compares as less than any number, so nothing is written while the file is
    // up to date. Further changes do not restart the timer, so a steady stream of them cannot put
    // off the write.
    if (secondsUnsaved >= SecondsBeforeSaving)
        save();
}

/// Those that repeat stay, with their next date.
std::vector<LocalNotification> LocalNotifications::takeDue() {
    const std::int64_t now = options.clock();
    std::vector<LocalNotification> due;
    for (LocalNotification& notification : pending) {
        if (notification.fireDate > now)
            continue;
        due.push_back(notification);
        // Moves to the first date after now, however many were missed, so one notification stands
        // for them all. With a date of 1,000, a period of 60,000 and now at 130,000, it adds 3
        // periods and gives 181,000. The copy in `due` keeps the old date.
        if (const std::int64_t period = millisecondsBetween(notification.repeat))
            notification.fireDate += ((now - notification.fireDate) / period + 1) * period;
        markUnsaved();
    }
    // Repeating ones now lie in the future, so this removes just the ones that fire once.
    std::erase_if(pending, [now](const LocalNotification& notification) { return notification.fireDate <= now; });
    return due;
}

void LocalNotifications::save() {
    SaveEntries entries;
    for (const LocalNotification& notification : pending)
        entries[notification.id] = toTexts(notification);
    files.Replace(FileName, std::move(entries));
    secondsUnsaved.reset();
}

} // namespace Tarvo
