// The page's alarm clock. A hidden tab's own timers fire at most once a
// second; a dedicated worker's keep their time, so the page sets its
// wake-ups here: a number of milliseconds to wait, or a negative number to
// cancel. One wake-up is pending at a time.
let pending = 0;
onmessage = (event) => {
  clearTimeout(pending);
  if (event.data >= 0)
    pending = setTimeout(() => postMessage(0), event.data);
};
