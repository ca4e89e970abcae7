(function () {
  'use strict';
  var form = document.getElementById('filters');
  var shown = document.getElementById('shown');
  var findings = Array.prototype.slice.call(document.querySelectorAll('article.finding'));
  var sections = Array.prototype.slice.call(
      document.querySelectorAll('section.class, section.file, section.framework'));
  function heading(section, selector) {
    var element = section && section.querySelector(selector);
    return element ? element.textContent : '';
  }
  // What the search looks in: the places and the finding, but not the help text.
  findings.forEach(function (finding) {
    var parts = [heading(finding.closest('section.framework'), 'h2'),
                 heading(finding.closest('section.file'), 'h3'),
                 heading(finding.closest('section.class'), 'h4')];
    Array.prototype.forEach.call(finding.children, function (child) {
      if (!child.classList.contains('help')) parts.push(child.textContent);
    });
    finding.searchText = parts.join(' ').toLowerCase();
  });
  function apply() {
    var codes = {};
    form.querySelectorAll('input[name=code]').forEach(function (box) {
      codes[box.value] = box.checked;
    });
    var state = form.querySelector('input[name=state]:checked').value;
    var words = form.querySelector('input[name=search]').value.toLowerCase().split(/\s+/)
        .filter(function (word) { return word !== ''; });
    var count = 0;
    findings.forEach(function (finding) {
      var show = codes[finding.dataset.code] !== false &&
          (state === 'all' || finding.dataset.state === state) &&
          words.every(function (word) { return finding.searchText.indexOf(word) >= 0; });
      finding.hidden = !show;
      if (show) count++;
    });
    sections.forEach(function (section) {
      section.hidden = !section.querySelector('article.finding:not([hidden])');
    });
    shown.textContent = count + ' of ' + findings.length + ' findings shown';
    shown.classList.toggle('filtered', count !== findings.length);
  }
  form.addEventListener('input', apply);
  form.addEventListener('change', apply);
  form.addEventListener('submit', function (event) { event.preventDefault(); });
  form.querySelectorAll('button[data-codes]').forEach(function (button) {
    button.addEventListener('click', function () {
      var on = button.dataset.codes === 'all';
      form.querySelectorAll('input[name=code]').forEach(function (box) { box.checked = on; });
      apply();
    });
  });
  form.hidden = false;
  shown.hidden = false;
  apply();
})();
