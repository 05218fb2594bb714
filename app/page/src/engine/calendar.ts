// Local calendar days ("2026-03-09"): reviews are due on days, not at instants, and a
// change of daylight saving time must move no due day and break no streak.

export const DAY_MS = 86_400_000;

function pad(n: number, width = 2): string {
  return String(n).padStart(width, '0');
}

/** The local date of a time, written year-month-day. */
export function localDay(time: number | Date): string {
  const d = new Date(time);
  return `${pad(d.getFullYear(), 4)}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

/** The same local clock time n calendar days later (not n × 24 h, which a DST change would shift). */
export function addCalendarDays(time: number, days: number): number {
  const d = new Date(time);
  d.setDate(d.getDate() + days);
  return d.getTime();
}

/** A local day read as the number year·10000 + month·100 + day (the daily seed). */
export function daySeed(day: string): number {
  const [year, month, date] = day.split('-').map(Number);
  return year * 10000 + month * 100 + date;
}

/** Local noon of a day, as a time: neighbouring days' noons round to one day apart. */
export function localNoon(day: string): number {
  const [year, month, date] = day.split('-').map(Number);
  return new Date(year, month - 1, date, 12).getTime();
}

/** Time of an attempt's UTC stamp; a missing or unreadable stamp counts as the epoch. */
export function momentTime(moment: string | undefined | null): number {
  if (!moment) return 0;
  const time = Date.parse(moment);
  return Number.isNaN(time) ? 0 : time;
}
